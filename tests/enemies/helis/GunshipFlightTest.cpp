// The parked gunship: its engine and rotors, the lift, waking, lifting off and turning back.

#include <gtest/gtest.h>

#include "HelisFixture.h"

namespace rs::testing {
namespace {

class GunshipFlight : public HelisWorld {};

TEST_F(GunshipFlight, EngineForceDrivesRotorsAndPitchWithinTheirLimits) {
  Heli_Control_AI& ai = gunship(Vec3(0.0f));
  struct Case {
    float force, main, tail, pitch;
  };
  // The main rotor tops out at 3000 degrees a second; the pitch at 1.2.
  for (const Case& c : {Case{40, 3000, 1600, 1.0f}, Case{10, 800, 400, 0.25f},
                        Case{60, 3000, 2400, 1.2f}, Case{0, 0, 0, 0}, Case{-5, 0, 0, 0}}) {
    SCOPED_TRACE(c.force);
    ai.setEngineForce(c.force);
    EXPECT_FLOAT_EQ(ai.EngineForce(), c.force);
    EXPECT_FLOAT_EQ(ai.MainRotorController->RotarSpeed(), c.main);
    EXPECT_FLOAT_EQ(ai.SubRotorController->RotarSpeed(), c.tail);
    EXPECT_FLOAT_EQ(ai.HelicopterSound->pitch, c.pitch);
  }
  RotorAI& rotor = *ai.MainRotorController;
  rotor.setRotarSpeed(3500.0f);
  EXPECT_FLOAT_EQ(rotor.RotarSpeed(), 3000.0f);
  rotor.setRotarSpeed(-5.0f);
  EXPECT_FLOAT_EQ(rotor.RotarSpeed(), 0.0f);
}

TEST_F(GunshipFlight, SpoolsUpIn401StepsThenFlies) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 10.0f));
  Heli_Control_AI& ai = gunship(Vec3(0.0f));
  step(400);
  EXPECT_TRUE(ai.IsHavring);
  EXPECT_LT(ai.EngineForce(), 40.0f);
  EXPECT_FALSE(ai.IsFlying);
  EXPECT_FALSE(ai.DistanceCheck);
  EXPECT_EQ(ai.transform().position(), Vec3(0.0f));  // no forward flight while spooling
  step();
  EXPECT_TRUE(ai.IsFlying);
  EXPECT_TRUE(ai.DistanceCheck);
  // Full force reached: the spool stops and the rotors run at their top speed.
  const float full = ai.EngineForce();
  step(10);
  EXPECT_FLOAT_EQ(ai.EngineForce(), full);
  EXPECT_FLOAT_EQ(ai.MainRotorController->RotarSpeed(), 3000.0f);
  EXPECT_GT(ai.transform().position().z, 0.0f);
}

TEST_F(GunshipFlight, WakesOnlyOnTheGroundAndOnlyWhenNearOrHit) {
  struct Case {
    const char* what;
    float playerDistance;
    bool hit, onGround, spools;
  };
  for (const Case& c : {Case{"player near", 25, false, true, true},
                        Case{"hit", 200, true, true, true},
                        Case{"nothing", 200, false, true, false},
                        Case{"left the ground first", 25, true, false, false}}) {
    SCOPED_TRACE(c.what);
    player->transform().setPosition(Vec3(0.0f, 0.0f, 1000.0f));
    Heli_Control_AI& ai = gunship(Vec3(0.0f));
    step();  // started, nothing near
    player->transform().setPosition(Vec3(0.0f, 0.0f, c.playerDistance));
    ai.hit = c.hit;
    ai.IsOnGround = c.onGround;
    step(20);
    EXPECT_EQ(ai.IsHavring, c.spools);
    EXPECT_EQ(ai.EngineForce() > 0.0f, c.spools);
    world.destroy(ai.entity());
    step();
  }
}

TEST_F(GunshipFlight, LiftFadesWithHeightAndStopsFortyAboveTheGround) {
  struct Case {
    float height, groundBelow, lift;  // lift per unit of mass
  };
  for (const Case& c : {Case{50, 10, 20}, Case{0, 10, 40}, Case{100, 10, 0}, Case{150, 10, 0},
                        Case{50, 40, 0}, Case{50, 39.9f, 20}}) {
    SCOPED_TRACE(::testing::Message() << c.height << " " << c.groundBelow);
    Heli_Control_AI& ai = gunship(Vec3(0.0f, c.height, 0.0f), true);
    ai.setEnabled(false);  // only the lift given here moves it
    step();
    ai.point = c.groundBelow;
    ai.setEngineForce(40.0f);
    ai.LiftProcess();
    step();
    EXPECT_NEAR(ai.HelicopterModel->velocity().y, c.lift * stepSeconds(), 1e-4f);
    world.destroy(ai.entity());
    step();
  }
}

TEST_F(GunshipFlight, WithoutAModelItSaysSoOnce) {
  gunship(Vec3(0.0f));
  gunship(Vec3(10.0f), true);
  step(5);
  EXPECT_EQ(linesNaming("no HelicopterModel"), 1);
  EXPECT_EQ(linesNaming("Gunship: no HelicopterModel"), 1);
}

TEST_F(GunshipFlight, LiftsOffTheGroundAndHoldsBelowTheLiftCeiling) {
  Entity& ground = world.createEntity("Ground");
  ground.setTag("G");
  ground.transform().setPosition(Vec3(0.0f, -1.0f, 0.0f));
  ground.addComponent<BoxCollider>().size = Vec3(400.0f, 2.0f, 400.0f);
  Heli_Control_AI& ai = gunship(Vec3(0.0f, 1.0f, 0.0f), true);
  Rigidbody& body = *ai.HelicopterModel;
  body.useGravity = true;
  body.drag = 1.0f;
  body.entity().getComponent<BoxCollider>()->size = Vec3(2.0f);
  ai.speed = 0.0f;  // straight up, to see the height alone
  seconds(1.0f);
  EXPECT_NEAR(ai.point, 1.0f, 0.05f);  // its own hull is not the ground
  EXPECT_TRUE(ai.IsOnGround);
  EXPECT_NEAR(ai.transform().position().y, 1.0f, 0.1f);

  player->transform().setPosition(Vec3(0.0f, 20.0f, 20.0f));
  seconds(15.0f);
  EXPECT_FALSE(ai.IsOnGround);
  EXPECT_TRUE(ai.IsFlying);
  EXPECT_GT(ai.transform().position().y, 25.0f);
  EXPECT_LT(ai.transform().position().y, 50.0f);
}

TEST_F(GunshipFlight, StopsAndTurnsBackBeyondMaxDistanceThenFliesOnAfterFourSeconds) {
  // Already at full force, flying along +z with the player far off to its right.
  Heli_Control_AI& ai = gunship(Vec3(0.0f));
  ai._engineForce = 40.0f;
  player->transform().setPosition(Vec3(100.0f, 0.0f, 0.0f));
  seconds(2.0f);
  EXPECT_TRUE(ai.IsFlying);
  EXPECT_FLOAT_EQ(ai.speed, 0.0f);
  EXPECT_LT(ai.transform().position().z, 0.2f);  // one step's worth before it stopped
  EXPECT_GT(ai.transform().forward().x, 0.3f);   // turning toward him
  EXPECT_NEAR(ai.transform().forward().y, 0.0f, 1e-4f);

  // He comes back within range: it stays put until 4 s after the first stop.
  player->transform().setPosition(ai.transform().position() + Vec3(30.0f, 0.0f, 0.0f));
  const Vec3 stopped = ai.transform().position();
  seconds(1.8f);
  EXPECT_FLOAT_EQ(ai.speed, 0.0f);
  EXPECT_EQ(ai.transform().position(), stopped);
  seconds(0.4f);
  EXPECT_FLOAT_EQ(ai.speed, 5.0f);
  EXPECT_GT(glm::length(ai.transform().position() - stopped), 0.0f);
}

}  // namespace
}  // namespace rs::testing
