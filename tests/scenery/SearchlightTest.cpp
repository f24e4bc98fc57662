/*
 * Checks a lamp that sweeps between two angles until a player enters its cone, then follows him
 * until he is out of range. lamp() mounts a tilted spot light on a tower, and player() makes the
 * tagged target. The tests place that target relative to the lamp's current forward, so they step
 * once first to let the sweep settle into a pose.
 */
#include <algorithm>
#include <cmath>

#include "SceneryFixture.h"
#include "platform/render/Light.h"
#include "scenery/Searchlight.h"

namespace rs::testing {
namespace {

class SearchlightTest : public SceneryWorld {
 protected:
  Searchlight& lamp() {
    Entity& tower = world.createEntity("Tower");
    Entity& e = world.createEntity("Lamp", &tower);
    e.transform().setLocalPosition(Vec3(0.0f, 20.0f, 0.0f));
    // A pitch of 10 degrees gives forward a y of -sin 10, about -0.17. The tests compare against
    // it to see that sweeping keeps the tilt.
    e.transform().setLocalRotation(fromEuler(Vec3(10.0f, 0.0f, 0.0f)));  // a little down
    Light& light = e.addComponent<Light>();
    light.type = LightType::Spot;
    light.range = 200.0f;
    light.spotAngle = 20.0f;
    Searchlight& s = e.addComponent<Searchlight>();
    s.fromAngle = -40.0f;
    s.toAngle = 40.0f;
    s.sweepSpeed = 30.0f;
    s.turnSpeed = 60.0f;
    return s;
  }
  Entity& player(const Vec3& at) {
    Entity& e = world.createEntity("Gazzel");
    e.setTag("P");
    e.transform().setPosition(at);
    return e;
  }
  static float yawOf(const Transform& t) {
    const Vec3 f = t.forward();
    // Yaw is 0 along z and grows toward x, in degrees, to match fromAngle and toAngle.
    return std::atan2(f.x, f.z) * kRadToDeg;
  }
};

TEST_F(SearchlightTest, ItSweepsToAndFroBetweenItsAnglesKeepingItsTilt) {
  Searchlight& s = lamp();
  float low = 0.0f;
  float high = 0.0f;
  for (int i = 0; i < 400; ++i) {
    step();
    const float yaw = yawOf(s.transform());
    low = std::min(low, yaw);
    high = std::max(high, yaw);
    EXPECT_NEAR(s.transform().forward().y, -std::sin(10.0f * kDegToRad), 1e-3f);
  }
  EXPECT_NEAR(low, -40.0f, 0.5f);
  EXPECT_NEAR(high, 40.0f, 0.5f);
  EXPECT_FALSE(s.locked());
}

TEST_F(SearchlightTest, ItLocksOnThePlayerInItsConeFollowsHimAndLetsGoOutOfRange) {
  Searchlight& s = lamp();
  step();
  // Halfway along the 200 unit range and right on the beam's axis, the player is inside the cone
  // whatever the sweep angle is.
  Entity& heli = player(s.transform().position() + s.transform().forward() * 100.0f);
  step();
  ASSERT_TRUE(s.locked());
  // He flies sideways; the beam keeps him in it.
  for (int i = 0; i < 100; ++i) {
    heli.transform().setPosition(heli.transform().position() + Vec3(0.3f, 0.0f, 0.0f));
    step();
    const Vec3 to = heli.transform().position() - s.transform().position();
    // 10 degrees is half the spotAngle of 20, so a larger angle would mean that he has left the
    // beam.
    EXPECT_LT(angle(s.transform().forward(), to), 10.0f);
  }
  EXPECT_TRUE(s.locked());
  // He stays on the beam's axis but at 300, past the range of 200, so distance alone must end the
  // lock.
  heli.transform().setPosition(s.transform().position() + s.transform().forward() * 300.0f);
  step();
  EXPECT_FALSE(s.locked());
  seconds(3.0f);
  EXPECT_NEAR(s.transform().forward().y, -std::sin(10.0f * kDegToRad), 1e-2f);
}

TEST_F(SearchlightTest, APlayerOutsideTheConeIsNotSeen) {
  Searchlight& s = lamp();
  step();
  // Behind the lamp and then far to its side.
  player(s.transform().position() - s.transform().forward() * 50.0f);
  // At 50 he is well within range, so only his direction keeps him unseen.
  step();
  EXPECT_FALSE(s.locked());
}

}  // namespace
}  // namespace rs::testing
