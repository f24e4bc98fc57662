/*
 * Checks the soft shadow under a unit: where its disc lies, how it fades and shrinks with height,
 * how it tilts on a slope and which surface it picks. owner() builds a unit with a "Shadow" child
 * that carries the disc. A test places the unit, steps the world so that GroundShadow can update,
 * and reads the outcome from the child through disc().
 */
#include "SceneryFixture.h"
#include "platform/render/ShadowDisc.h"
#include "scenery/GroundShadow.h"

namespace rs::testing {
namespace {

class GroundShadowTest : public SceneryWorld {
 protected:
  GroundShadow& owner(const Vec3& at, bool body) {
    Entity& e = world.createEntity("Unit");
    e.transform().setPosition(at);
    if (body) e.addComponent<Rigidbody>().isKinematic = true;
    e.addComponent<BoxCollider>().size = Vec3(3.0f);
    Entity& disc = world.createEntity("Shadow", &e);
    disc.addComponent<ShadowDisc>();
    GroundShadow& s = e.addComponent<GroundShadow>();
    s.size = 10.0f;
    s.opacity = 0.6f;
    s.maxHeight = 50.0f;
    s.farScale = 0.5f;
    s.probeEvery = 1;
    return s;
  }
  static ShadowDisc& disc(GroundShadow& s) {
    return *s.entity().findChild("Shadow")->getComponent<ShadowDisc>();
  }
};

TEST_F(GroundShadowTest, TheDiscLiesOnTheGroundAndFadesAndShrinksWithHeight) {
  floor(0.0f);
  struct Case {
    float height;
    float opacity;
    float size;
  };
  GroundShadow& s = owner(Vec3(3.0f, 0.0f, 4.0f), true);
  // Opacity and size fall in a straight line over maxHeight. At 25 of 50 opacity is 0.6 * 0.5 =
  // 0.3, and size is halfway from 10 to 10 * farScale, so 7.5. At 49 they are 0.6 * 0.02 = 0.012
  // and 5.1. The size of -1 marks the case past maxHeight, where size and position are not
  // compared.
  for (const Case& c : {Case{0.0f, 0.6f, 10.0f}, Case{25.0f, 0.3f, 7.5f},
                        Case{49.0f, 0.012f, 5.1f}, Case{70.0f, 0.0f, -1.0f}}) {
    s.transform().setPosition(Vec3(3.0f, c.height, 4.0f));
    step();
    const ShadowDisc& d = disc(s);
    EXPECT_NEAR(d.opacity, c.opacity, 0.01f) << c.height;
    if (c.size > 0.0f) {
      EXPECT_NEAR(d.size, c.size, 0.01f) << c.height;
      EXPECT_NEAR(d.transform().position().y, 0.05f, 0.02f) << c.height;
      EXPECT_NEAR(d.transform().position().x, 3.0f, 0.01f);
    }
  }
  EXPECT_FALSE(s.shown());
}

TEST_F(GroundShadowTest, OnASlopeTheDiscsUpFollowsTheGroundAndItKeepsTheHeading) {
  Entity& ramp = floor(0.0f, "Ramp");
  ramp.transform().setRotation(fromEuler(Vec3(0.0f, 0.0f, 20.0f)));
  GroundShadow& s = owner(Vec3(0.0f, 10.0f, 0.0f), true);
  s.transform().setRotation(fromEuler(Vec3(0.0f, 90.0f, 0.0f)));
  step();
  const Transform& d = disc(s).transform();
  EXPECT_NEAR(glm::dot(d.up(), ramp.transform().up()), 1.0f, 1e-3f);
  // A yaw of 90 degrees turns forward from z to x. Laid along the 20 degree ramp, its x part is
  // about cos 20 = 0.94, hence the limit of 0.9.
  EXPECT_GT(d.forward().x, 0.9f);
}

TEST_F(GroundShadowTest, AUnitOnTheGroundLooksPastItsOwnBodyAndOnTheSeaTheDiscRidesTheWater) {
  floor(0.0f);
  // The 3 unit box around a centre at height 1 spans -0.5 to 2.5, so the floor at 0 lies inside
  // the unit's own collider.
  GroundShadow& standing = owner(Vec3(0.0f, 1.0f, 0.0f), false);
  step();
  EXPECT_NEAR(disc(standing).transform().position().y, 0.05f, 0.02f);
  EXPECT_NEAR(disc(standing).opacity, 0.6f * (1.0f - 1.0f / 50.0f), 0.01f);

  world.clear();
  sea(-3.0f);
  floor(-20.0f, "Sea Bed");
  // The unit is 10 above the sea and 27 above the bed, both within maxHeight, so the disc's height
  // tells which surface was chosen: -3 + 0.05 = -2.95.
  GroundShadow& flying = owner(Vec3(0.0f, 7.0f, 0.0f), true);
  step();
  EXPECT_NEAR(disc(flying).transform().position().y, -2.95f, 0.02f);
}

}  // namespace
}  // namespace rs::testing
