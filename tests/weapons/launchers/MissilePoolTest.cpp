// The launchers' missile pools: a rail firing for a long time reuses its copies, a shot with
// every copy out still leaves (the pool grows), putting a missile away hides a pooled copy
// and destroys any other, and a launcher's delayed removal ends only the flight it was set in.

#include <gtest/gtest.h>

#include "weapons/PooledMissile.h"
#include "weapons/launchers/HeliMessile.h"
#include "weapons/launchers/LauncherWarhead.h"
#include "weapons/launchers/LaunchersFixture.h"
#include "weapons/launchers/MissileSteering.h"
#include "weapons/launchers/Multimissile.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs::testing {
namespace {

class MissilePoolTest : public LaunchersWorld {
 protected:
  // A rail at the origin facing +z, firing at once and then every quarter of a second.
  ShootGuideMissile& rail(Entity& missile) {
    Entity& heli = launcherEntity("Gunship");
    auto& launcher = heli.addComponent<ShootGuideMissile>();
    launcher.missile = &missile;
    launcher.shootPos = &heli;
    launcher.shootInterval = 0.25f;
    launcher.shootable = true;
    launcher.lastShootTime = -1.0f;
    return launcher;
  }

  // A missile that flies along its nose and bursts in the air after `lifetime` seconds.
  Entity& flyingMissile(float lifetime) {
    Entity& missile = missileTemplate("R", 1.0f);
    auto& warhead = missile.addComponent<LauncherWarhead>();
    warhead.speed = 30.0f;
    warhead.lifetime = lifetime;
    return missile;
  }
};

TEST_F(MissilePoolTest, ARailFiringForAMinuteReusesItsCopies) {
  ShootGuideMissile& launcher = rail(flyingMissile(1.0f));
  step(150, kFrame);  // 3 s: as many in the air as there will ever be
  const std::size_t entities = world.entityCount();
  const int shotsBefore = launcher.shots();
  step(3000, kFrame);  // a minute
  EXPECT_GT(launcher.shots() - shotsBefore, 200);
  EXPECT_EQ(world.entityCount(), entities) << "no copy made or destroyed in steady fire";
  EXPECT_LE(launcher.pool().size(), 5u);
  EXPECT_LE(inAir("R"), launcher.pool().size());
}

TEST_F(MissilePoolTest, WithEveryCopyInTheAirTheNextShotMakesOneMore) {
  ShootGuideMissile& launcher = rail(missileTemplate("R", 1.0f));  // never put away
  step(1, kFrame);
  EXPECT_EQ(launcher.pool().size(), std::size_t{MissilePool::kFirstCopies}) << "made up front";
  EXPECT_EQ(inAir("R"), 1u);
  while (launcher.shots() < 10) step(1, kFrame);
  EXPECT_EQ(inAir("R"), 10u) << "no shot lost";
  EXPECT_EQ(launcher.pool().size(), 10u);
}

TEST_F(MissilePoolTest, PuttingAwayHidesAPooledCopyAndDestroysAnyOther) {
  struct Case {
    const char* what;
    bool fromPool;
    bool launcherGone;
    bool hidden;  // else destroyed
  };
  const Case cases[] = {
      {"a copy of a launcher's pool", true, false, true},
      {"a missile placed in the level", false, false, false},
      {"a copy whose launcher has gone", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity* missile = nullptr;
    ShootGuideMissile* launcher = nullptr;
    if (c.fromPool) {
      launcher = &rail(missileTemplate("R", 1.0f));
      step(1, kFrame);
      launcher->shootable = false;
      missile = firstInAir("R");
    } else {
      missile = &tagged("Placed Missile", "R", Vec3(0.0f));
    }
    ASSERT_NE(missile, nullptr);
    const Ref<Entity> shot = missile;
    if (c.launcherGone) {
      world.destroy(launcher->entity());
      step(1, kFrame);
      EXPECT_TRUE(shot && shot->activeSelf()) << "a missile in the air flies on";
      EXPECT_EQ(inAir("R"), 1u);
    }
    const std::size_t entities = world.entityCount();
    retireMissile(*shot);
    step(1, kFrame);
    EXPECT_EQ(static_cast<bool>(shot), c.hidden);
    if (shot) {
      EXPECT_FALSE(shot->activeSelf());
    }
    EXPECT_EQ(world.entityCount(), c.hidden ? entities : entities - 1);
    world.clear();
  }
}

TEST_F(MissilePoolTest, AHiddenLaunchersCopiesGoWithIt) {
  ShootGuideMissile& launcher = rail(missileTemplate("R", 1.0f));
  step(1, kFrame);
  const std::size_t entities = world.entityCount();
  world.destroy(launcher.entity());
  step(1, kFrame);
  // The gunship, and its three copies still in the pool; the one in the air flies on.
  EXPECT_EQ(world.entityCount(), entities - 4);
  EXPECT_EQ(inAir("R"), 1u);
}

class PooledRackTest : public LaunchersWorld {
 protected:
  PooledRackTest() {
    Entity& rack = launcherEntity();
    rack.transform().setPosition(Vec3(200.0f, 40.0f, 300.0f));
    launcher = &rack.addComponent<HeliMessile>();
    launcher->M = data;
    launcher->Messaile = &missileTemplate("M");
    step(1, kFrame);
  }

  HeliMessile* launcher = nullptr;
};

TEST_F(PooledRackTest, ACopyFiredAgainLeavesAtRestAndOutlivesItsEarlierRemoval) {
  launcher->shoot();  // removed by the rack after 3 s
  const Ref<Rigidbody> first = launcher->Roket;
  ASSERT_TRUE(first);
  step(25, kFrame);
  ASSERT_GT(first->velocity().z, 1.0f) << "pushed along the rack's nose";
  retireMissile(first->entity());  // it bursts at 0.5 s
  step(25, kFrame);

  launcher->shoot();  // at 1 s: the same copy, a new flight
  ASSERT_EQ(launcher->Roket.get(), first.get());
  EXPECT_EQ(first->velocity(), Vec3(0.0f)) << "the push of its last flight is gone";
  step(110, kFrame);  // 3.2 s since the first launch
  EXPECT_TRUE(flying(launcher->Roket)) << "the first flight's removal does not end this one";
  step(50, kFrame);  // 3.2 s since this launch
  EXPECT_FALSE(flying(launcher->Roket)) << "its own removal does";
}

TEST_F(LaunchersWorld, ATwinRacksFirstMissileComingBackAsTheSecondIsANewFlight) {
  Entity& rack = launcherEntity();
  rack.transform().setPosition(Vec3(200.0f, 40.0f, 300.0f));
  auto& launcher = rack.addComponent<Multimissile>();
  launcher.m = data;
  launcher.Messaile = &missileTemplate("M");  // no warhead: only the rack puts it away
  step(1, kFrame);
  launcher.shoot();  // the first, removed by the rack after 3 s
  const Rigidbody* first = launcher.Roket.get();
  step(15, kFrame);
  retireMissile(launcher.Roket->entity());  // it bursts at 0.3 s
  step(15, kFrame);                         // 0.6 s: the second leaves
  ASSERT_TRUE(flying(launcher.Roket1));
  EXPECT_EQ(launcher.Roket1.get(), first) << "the copy came back and left again";
  EXPECT_FALSE(flying(launcher.Roket)) << "steered once, as the second rail's missile";
  step(140, kFrame);  // 3.4 s
  EXPECT_TRUE(flying(launcher.Roket1)) << "the rack's removal of the first flight is void";
}

}  // namespace
}  // namespace rs::testing
