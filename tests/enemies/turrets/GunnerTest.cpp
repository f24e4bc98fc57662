// Soldiers and vehicle gunners: they stop their drive to fire while a target is in range and
// drive on (a soldier walks) when none is, and stand still out of the player's view.

#include "TurretFixture.h"
#include "enemies/turrets/EnemyAi.h"
#include "enemies/vehicles/SelfDrive.h"
#include "platform/render/Animator.h"

namespace rs::testing {
namespace {

class Gunner : public TurretWorld {
 protected:
  EnemyAi& gunner(bool soldier) {
    EnemyAi& g = shooter<EnemyAi>();
    drive = &g.entity().addComponent<SelfDrive>();
    drive->bodyTorqe = 250.0f;
    g.S_Drive = drive;
    g.Isnavmove = true;
    g.issoldier = soldier;
    g.Soldier = &g.entity().addComponent<Animator>();
    g.Bullet = shell;
    g.cycle = 5;
    g.rangeofCounter = 1;
    return g;
  }
  SelfDrive* drive = nullptr;
};

TEST_F(Gunner, StopsTheDriveWhileATargetIsInRangeAndDrivesOnWhenNone) {
  placePlayer(Vec3(0.0f, 20.0f, 200.0f));  // in view, out of range
  EnemyAi& g = gunner(true);
  step(10);
  EXPECT_FALSE(g.is_encounterrange);
  EXPECT_EQ(drive->maxTorque, 250.0f);
  EXPECT_EQ(g.Soldier->GetFloat("Speed"), 1.0f);
  EXPECT_TRUE(g.body->activeSelf());

  placePlayer(Vec3(0.0f, 20.0f, 80.0f));  // 6800 < 11000: in range
  step();  // the search runs every frame, not on the cadence
  EXPECT_TRUE(g.is_encounterrange);
  EXPECT_EQ(drive->maxTorque, 0.0f);
  EXPECT_EQ(g.Soldier->GetFloat("Speed"), 0.0f);
  step(10);
  EXPECT_EQ(drive->maxTorque, 0.0f) << "a scan in view does not start it while it fires";
  EXPECT_TRUE(g.Roketlist.at(0)->entity().activeSelf()) << "it fired";

  placePlayer(Vec3(0.0f, 20.0f, 150.0f));
  step();
  EXPECT_EQ(drive->maxTorque, 250.0f);
  EXPECT_EQ(g.Soldier->GetFloat("Speed"), 1.0f);
}

TEST_F(Gunner, OutOfViewTheUnitStandsStillAndHides) {
  placePlayer(Vec3(0.0f, 20.0f, 200.0f));
  EnemyAi& g = gunner(false);
  step(10);
  ASSERT_TRUE(g.body->activeSelf());
  placePlayer(Vec3(0.0f, 20.0f, 400.0f));  // beyond 300
  // The next scan (frame 12) finds the player out of view.
  step(2);
  EXPECT_FALSE(g.body->activeSelf());
  EXPECT_EQ(drive->maxTorque, 0.0f);
  EXPECT_NEAR(g.distance, 400.5f, 0.01f);
  EXPECT_EQ(g.Soldier->GetFloat("Speed"), 0.0f) << "only a soldier's animator is driven";
}

TEST_F(Gunner, AUnitThatDoesNotDriveLeavesItsDriveAlone) {
  placePlayer(Vec3(0.0f, 20.0f, 80.0f));
  EnemyAi& g = gunner(true);
  g.Isnavmove = false;
  step();  // the drive starts at its cruising torque
  drive->maxTorque = 77.0f;
  step(20);
  EXPECT_TRUE(g.is_encounterrange);
  EXPECT_EQ(drive->maxTorque, 77.0f);
}

TEST_F(Gunner, WithoutAPlayerTheCounterRunsOnAndNothingIsMeasured) {
  GamePlayer_Selection::instance = nullptr;
  player->getComponent<GamePlayer_Selection>()->setEnabled(false);
  placePlayer(Vec3(0.0f, 0.0f, 50.0f));
  EnemyAi& g = gunner(false);
  step(20);
  EXPECT_FALSE(g.Plyer);
  EXPECT_EQ(g.counter, 20) << "not reset while the player is missing";
  EXPECT_FALSE(g.body->activeSelf());
  // Its search still finds the tagged helicopter and stops the unit.
  EXPECT_TRUE(g.is_encounterrange);
  EXPECT_EQ(drive->maxTorque, 0.0f);
}

}  // namespace
}  // namespace rs::testing
