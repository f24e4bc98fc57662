// The enemy helicopter's gun: its cone, range and interval, its pool, and switching the
// helicopter's own flight on at the first sight of the player.

#include <gtest/gtest.h>

#include "HelisFixture.h"

namespace rs::testing {
namespace {

// Each test builds a gun at the origin facing +z, moves the player, who starts 1000 away, steps
// the world and reads the result from the gun's pool or switches. The player must be placed before
// the step that is meant to see him, as the gun scans every frame.
class HeliGun : public HelisWorld {
 protected:
  static int shotsOut(const Eheli_Weaponsystem& g) {
    int n = 0;
    // Empty slots are passed over, and a shot counts as out while the pool does not hold it as
    // free.
    for (std::size_t i = 0; i < g.Roketlist.size(); ++i) {
      const Rigidbody* shot = g.Roketlist.at(i);
      n += shot && !ProjectilePool::isFree(*shot);
    }
    return n;
  }
};

TEST_F(HeliGun, FiresOnlyInsideItsConeAndNearerThanItsFiringDistance) {
  struct Case {
    Vec3 player;
    // By angle, (25, 50) lies about 26.6 degrees off the axis and passes, while (50, 50) lies 45
    // degrees off and fails. By distance, 101 is within range but past the firing distance of 100.
    bool fires;
  };
  // The cone is 30 degrees about +z, the firing distance 100, the range about 104.9.
  for (const Case& c : {Case{{0, 0, 50}, true}, Case{{0, 0, 99}, true}, Case{{25, 0, 50}, true},
                        Case{{0, 0, 101}, false}, Case{{50, 0, 50}, false},
                        Case{{0, 0, -50}, false}, Case{{0, 0, 200}, false}}) {
    SCOPED_TRACE(::testing::Message() << c.player.x << " " << c.player.z);
    player->transform().setPosition(c.player);
    Eheli_Weaponsystem& g = gun();
    // Three frames are far shorter than the one-second interval, so a gun that may fire has
    // exactly one shot out.
    step(3);
    EXPECT_EQ(shotsOut(g), c.fires ? 1 : 0);
    world.destroy(g.entity());
    step();
  }
}

TEST_F(HeliGun, ShotLeavesTheMuzzleTowardThePlayerAtSpeedTimesFrameTime) {
  player->transform().setPosition(Vec3(30.0f, 0.0f, 40.0f));
  Eheli_Weaponsystem& g = gun(1);
  // The player stands atan(30 / 40) = 36.87 degrees off the axis, outside the fixture's 30-degree
  // cone, so the cone is widened.
  g.LockedObjectAngle = 40.0f;
  step();
  ASSERT_EQ(shotsOut(g), 1);
  const Rigidbody& shot = *g.Roketlist.at(0);
  EXPECT_NEAR(shot.transform().position().z, 2.0f, 1e-4f);
  // The direction is (30, 0, 40) / 50, taken from the gun's origin and not from the muzzle 2 units
  // ahead.
  const Vec3 expected = Vec3(0.6f, 0.0f, 0.8f) * g.bulletspeed * stepSeconds();
  EXPECT_NEAR(glm::length(shot.velocity() - expected), 0.0f, 1e-3f);
  EXPECT_NEAR(g.Angle, 36.87f, 0.01f);
  EXPECT_NEAR(g.Distance, 50.0f, 1e-3f);
}

TEST_F(HeliGun, KeepsItsIntervalAndLosesShotsWhenThePoolIsOut) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
  Eheli_Weaponsystem& g = gun(2, 1.0f);
  seconds(0.5f);
  EXPECT_EQ(shotsOut(g), 1);
  seconds(0.6f);
  EXPECT_EQ(shotsOut(g), 2);
  // These shots never come back: the third is lost, the pool does not grow.
  seconds(2.0f);
  EXPECT_EQ(shotsOut(g), 2);
  EXPECT_EQ(g.Roketlist.size(), 2u);
  // Counts by tag across the world, so a shot made outside the pool would show up here.
  EXPECT_EQ(shotsFlying(), 2);
}

TEST_F(HeliGun, HoldsFireWhilePaused) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
  Eheli_Weaponsystem& g = gun(2, 1.0f);
  world.time().setTimeScale(0.0f);
  step(10);
  EXPECT_EQ(shotsOut(g), 0);
  world.time().setTimeScale(1.0f);
  // One step is enough: the paused frames neither fired nor started an interval.
  step();
  EXPECT_EQ(shotsOut(g), 1);
}

TEST_F(HeliGun, SwitchesTheHelicoptersFlightOnOnceAtFirstSight) {
  Eheli_Weaponsystem& g = gun();
  Entity& e = g.entity();
  Entity& body = world.createEntity("Beacon", &e);
  g.body = &body;
  FlightSystem& flight = e.addComponent<FlightSystem>();
  AttackAI& attack = e.addComponent<AttackAI>();
  flight.setEnabled(false);
  attack.setEnabled(false);
  g.F_AI = &attack;
  g.F_Sys = &flight;
  step(2);
  EXPECT_FALSE(body.activeSelf());  // hidden on start, the player far off
  EXPECT_FALSE(flight.enabled());

  // At 250 he is beyond the firing distance, yet near enough to be sighted.
  player->transform().setPosition(Vec3(0.0f, 0.0f, 250.0f));
  step();
  EXPECT_TRUE(body.activeSelf());
  EXPECT_TRUE(flight.enabled());
  EXPECT_TRUE(attack.enabled());
  EXPECT_FALSE(g.isground);

  // Switched off again (say, by its health at death), a later sighting leaves them off.
  flight.setEnabled(false);
  attack.setEnabled(false);
  // The flight has been on for a step, so the player is placed relative to where the helicopter is
  // now.
  player->transform().setPosition(e.transform().position() + Vec3(0.0f, 0.0f, 2000.0f));
  step();
  EXPECT_FALSE(body.activeSelf());
  player->transform().setPosition(e.transform().position() + Vec3(0.0f, 0.0f, 100.0f));
  step();
  EXPECT_TRUE(body.activeSelf());
  EXPECT_FALSE(flight.enabled());
  EXPECT_FALSE(attack.enabled());
}

TEST_F(HeliGun, APlacedCopyKeepsItsFlightOffUntilItSeesThePlayer) {
  Eheli_Weaponsystem& prototypeGun = gun();
  Entity& prototype = prototypeGun.entity();
  prototype.setActive(false);
  prototypeGun.body = &world.createEntity("Beacon", &prototype);
  // Unlike the test above, nothing here switches the flight off by hand; the copy's gun has to do
  // it.
  prototypeGun.F_Sys = &prototype.addComponent<FlightSystem>();
  prototypeGun.F_AI = &prototype.addComponent<AttackAI>();

  Entity& copy = world.instantiate(prototype);
  copy.setActive(true);
  auto* g = copy.getComponent<Eheli_Weaponsystem>();
  step(30);
  EXPECT_FALSE(g->F_Sys->enabled());
  EXPECT_FALSE(g->F_AI->enabled());
  EXPECT_EQ(copy.transform().position(), Vec3(0.0f));  // parked, not flying off
  player->transform().setPosition(Vec3(0.0f, 0.0f, 250.0f));
  step();
  EXPECT_TRUE(g->F_Sys->enabled());
  EXPECT_TRUE(g->F_AI->enabled());
}

TEST_F(HeliGun, WithoutAShotTemplateItSaysSoOnceAndHoldsFire) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
  Eheli_Weaponsystem& g = gun();
  // Cleared before the first step, so the gun never sees a template.
  g.Bullet = nullptr;
  step(200);
  EXPECT_EQ(linesNaming("Gun Heli: no shot template"), 1);
  EXPECT_EQ(shotsFlying(), 0);
}

}  // namespace
}  // namespace rs::testing
