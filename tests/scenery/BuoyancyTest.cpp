/*
 * Floats a hull on a test sea, lets frames pass and compares its height, heading and tilt with the
 * water. sea() supplies the water and boat() the hull, and step() or seconds() has to run before a
 * result is read, because Buoyancy places the hull as frames pass. One test hands the hull over to
 * SinkingWreck, and one leaves the sea out.
 */
#include <cmath>

#include "SceneryFixture.h"
#include "scenery/Buoyancy.h"
#include "scenery/SinkingWreck.h"

namespace rs::testing {
namespace {

class BuoyancyTest : public SceneryWorld {
 protected:
  Buoyancy& boat(const Vec3& at, float heading, float lag = 0.0f) {
    Entity& e = world.createEntity("Boat");
    e.transform().setPositionAndRotation(at, fromEuler(Vec3(0.0f, heading, 0.0f)));
    Buoyancy& b = e.addComponent<Buoyancy>();
    b.lag = lag;
    return b;
  }
  // Heading in degrees from the flattened forward vector: 0 is +z, 90 is +x, and atan2 keeps the
  // result within -180 to 180.
  static float yawOf(const Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * kRadToDeg;
  }
};

TEST_F(BuoyancyTest, OnACalmSeaTheHullSitsAtItsDraftLevelAndKeepsItsCourse) {
  sea(2.0f);
  Buoyancy& b = boat(Vec3(10.0f, 9.0f, -4.0f), 30.0f);
  b.draft = 0.5f;
  step();
  Transform& t = b.transform();
  // The boat drives itself: x, z and heading are its own.
  for (int i = 0; i < 10; ++i) {
    t.setPosition(t.position() + t.forward() * 0.5f);
    step();
  }
  // Sea level 2 less draft 0.5 gives 1.5, although the boat began at 9. Ten moves of 0.5 at
  // heading 30 add 5 * sin(30) = 2.5 to x.
  EXPECT_NEAR(t.position().y, 1.5f, 1e-3f);
  EXPECT_NEAR(yawOf(t), 30.0f, 0.01f);
  EXPECT_NEAR(t.position().x, 10.0f + 5.0f * std::sin(30.0f * kDegToRad), 1e-3f);
  EXPECT_NEAR(t.up().y, 1.0f, 1e-4f);
}

TEST_F(BuoyancyTest, PitchAndRollFollowTheSlopeOfTheWavesUnderTheHull) {
  Water& water = sea(0.0f, 2.0f);
  water.waveLength = 30.0f;
  int tilted = 0;
  for (float heading : {0.0f, 45.0f, 120.0f}) {
    Buoyancy& b = boat(Vec3(heading * 0.3f, 0.0f, 7.0f), heading);
    for (int frame = 0; frame < 40; ++frame) {
      step();
      const Transform& t = b.transform();
      const Vec3 f(std::sin(heading * kDegToRad), 0.0f, std::cos(heading * kDegToRad));
      const Vec3 r = glm::cross(axis::up, f);
      const Vec3 at = t.position();
      const double now = world.time().time();
      // Waves move with time, so the surface is sampled at the time of the frame just run. This
      // lambda hides the fixture's sea() inside the loop.
      auto sea = [&](const Vec3& p) { return water.surfaceHeight(p.x, p.z, now); };
      const float bowUp = sea(at + f * 6.0f) - sea(at - f * 6.0f);
      const float starboardUp = sea(at + r * 2.5f) - sea(at - r * 2.5f);
      if (std::abs(bowUp) > 0.2f) {
        ++tilted;
        EXPECT_EQ(t.forward().y > 0.0f, bowUp > 0.0f) << heading << " frame " << frame;
      }
      if (std::abs(starboardUp) > 0.2f) {
        EXPECT_EQ(t.right().y > 0.0f, starboardUp > 0.0f) << heading << " frame " << frame;
      }
      EXPECT_NEAR(yawOf(t), heading > 180.0f ? heading - 360.0f : heading, 0.05f);
    }
  }
  // The slope checks are skipped on nearly level water, so this count proves that some of the 120
  // frames really tested the pitch.
  EXPECT_GT(tilted, 10);
}

TEST_F(BuoyancyTest, TheHullFollowsARiseOfTheSeaALittleLate) {
  Water& water = sea(0.0f);
  Buoyancy& b = boat(Vec3(0.0f), 0.0f, 0.5f);
  // Settles the boat at height 0 first, so that the next reading shows only its response to the
  // jump to 4.
  step();
  water.transform().setPosition(Vec3(0.0f, 4.0f, 0.0f));
  step();
  const float early = b.transform().position().y;
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 1.0f);
  seconds(3.0f);
  EXPECT_NEAR(b.transform().position().y, 4.0f, 0.05f);
}

TEST_F(BuoyancyTest, ADriftingWreckFloatsOnUntilItSinksThenGoesDown) {
  sea(0.0f);
  Entity& wreck = world.createEntity("Wreck");
  Buoyancy& b = wreck.addComponent<Buoyancy>();
  b.drift = Vec3(1.0f, 0.0f, 0.0f);
  seconds(2.0f);
  EXPECT_NEAR(wreck.transform().position().x, 2.0f, 0.05f);
  EXPECT_TRUE(b.floating());
  SinkingWreck& sinking = wreck.addComponent<SinkingWreck>();
  sinking.depth = 6.0f;
  sinking.duration = 2.0f;
  // The wreck is destroyed during the last wait, after which b and sinking dangle; only this
  // handle can still be asked.
  Ref<Entity> handle = wreck;
  seconds(1.0f);
  EXPECT_FALSE(b.enabled());
  EXPECT_LT(wreck.transform().position().y, -2.0f);
  seconds(1.2f);
  EXPECT_FALSE(handle);
}

TEST_F(BuoyancyTest, WithoutASeaNothingMoves) {
  Buoyancy& b = boat(Vec3(0.0f, 5.0f, 0.0f), 10.0f);
  step(5);
  EXPECT_FALSE(b.floating());
  // Exact comparison is right here: without water the height must not be written at all.
  EXPECT_EQ(b.transform().position().y, 5.0f);
}

}  // namespace
}  // namespace rs::testing
