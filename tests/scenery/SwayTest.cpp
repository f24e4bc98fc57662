/*
 * Checks that trees rock gently about the pose they were placed in, out of step with each other,
 * and that swaying ends once physics takes a tree over. tree() plants a palm already leaning by 8
 * degrees, so that sway is measured from that rest pose and not from upright.
 */
#include <algorithm>

#include "SceneryFixture.h"
#include "scenery/Sway.h"

namespace rs::testing {
namespace {

class SwayTest : public SceneryWorld {
 protected:
  Sway& tree(const Vec3& at) {
    Entity& e = world.createEntity("Palm");
    e.transform().setPositionAndRotation(at, fromEuler(Vec3(0.0f, 0.0f, 8.0f)));
    Sway& s = e.addComponent<Sway>();
    s.amplitude = 2.0f;
    s.period = 2.0f;
    return s;
  }
};

TEST_F(SwayTest, TreesLeanALittleAboutTheirOwnPoseEachOnItsOwnBeat) {
  Sway& a = tree(Vec3(0.0f));
  Sway& b = tree(Vec3(37.0f, 0.0f, 11.0f));
  const Quat rest = fromEuler(Vec3(0.0f, 0.0f, 8.0f));
  float largest = 0.0f;
  int apart = 0;
  for (int i = 0; i < 150; ++i) {
    step();
    const float leanA = angle(a.transform().rotation(), rest);
    largest = std::max(largest, leanA);
    // The amplitude is 2 degrees; the factor allows a tenth more.
    EXPECT_LE(leanA, 2.0f * 1.1f);
    if (angle(a.transform().rotation(), b.transform().rotation()) > 0.3f) ++apart;
  }
  EXPECT_GT(largest, 1.0f);
  EXPECT_GT(apart, 50);
}

TEST_F(SwayTest, AFallingTreeIsLeftToItsBody) {
  Sway& s = tree(Vec3(0.0f, 5.0f, 0.0f));
  Rigidbody& body = s.entity().addComponent<Rigidbody>();
  body.useGravity = false;
  // A body alone does not stop the sway; gravity and spin, set below, do.
  step(10);
  EXPECT_TRUE(s.enabled());
  body.useGravity = true;
  body.setAngularVelocity(Vec3(0.0f, 0.0f, 1.0f));
  step(2);
  EXPECT_FALSE(s.enabled());
  const Quat falling = s.transform().rotation();
  step(20);
  // A spin of 1 radian a second for 20 frames turns the tree much further than a 2 degree sway
  // could, so the motion must come from the body.
  EXPECT_GT(angle(s.transform().rotation(), falling), 5.0f);
}

}  // namespace
}  // namespace rs::testing
