/*
 * Runs the site launchers step by step and checks when they fire, how their missiles are steered
 * and how those end. E_AirMissile and MessaileAi take missiles from a pool of Magsize copies and
 * steer only the latest, held in temrigbodybullet; the warhead ends a flight on a strike or when
 * its lifetime is up. The rocket battery instead sends unsteered rockets along its own heading.
 * Tests often use a delay of 100 s to get a single launch, and a low or zero bulletspeed to keep
 * the missile from arriving.
 */
#include "SitesFixture.h"
#include "enemies/sites/projectile.h"
#include "weapons/TargetScan.h"

namespace rs::testing {
namespace {

using SitesLaunch = SitesWorld;

// The two limits differ at the edge: an angle equal to LockedObjectAngle launches, but a distance
// equal to distnce does not, so 50 holds fire and 49.9 launches.
TEST_F(SitesLaunch, FixedRailLaunchesOnlyInsideItsConeAndDistance) {
  struct Case {
    const char* what;
    Vec3 target;
    float coneOffset;  // LockedObjectAngle minus the target's angle
    int distnce;
    bool launches;
  };
  const Vec3 off30(20.0f, 0.0f, 34.641016f);  // 40 units away, 30 degrees off the axis
  const Case cases[] = {
      {"on the cone's edge", off30, 0.0f, 100, true},
      {"just outside the cone", off30, -0.01f, 100, false},
      {"exactly at the firing distance", Vec3(0.0f, 0.0f, 50.0f), 10.0f, 50, false},
      {"just inside the firing distance", Vec3(0.0f, 0.0f, 49.9f), 10.0f, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity& e = world.createEntity("Probe");
    Vec3 direction;
    player->transform().setPosition(c.target);
    // The angle is measured with the launcher's own function, from an unturned probe at the site's
    // position. A literal 30 could differ by a rounding error and land on the wrong side of the
    // cone's edge.
    const float at = AngleValue(player->transform(), e.transform(), direction);
    world.destroyImmediate(e);

    E_AirMissile& rail = site<E_AirMissile>(1, 1.0f);
    rail.LockedObjectAngle = at + c.coneOffset;
    rail.distnce = c.distnce;
    step(3);
    EXPECT_EQ(missilesFlying(), c.launches ? 1 : 0);
    EXPECT_FLOAT_EQ(rail.Angle, at);
    EXPECT_FLOAT_EQ(rail._Angle, at);
    EXPECT_NEAR(rail.Distance, glm::length(c.target), 1e-4f);
    EXPECT_NEAR(glm::length(rail.DirectionValue - glm::normalize(c.target)), 0.0f, 1e-5f);
    // The next case may expect no missile in flight, so the one launched here has to go with its
    // site.
    world.destroyImmediate(rail.entity());
  }
}

// The target is 50 away and the rail 5, leaving 45; a frame of 0.02 s covers 45 x 0.02 = 0.9 of it
// and puts the missile at 5.9.
TEST_F(SitesLaunch, SteeringTurnsTheTailToTheTargetAndClosesAShareOfTheWay) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
  E_AirMissile& rail = site<E_AirMissile>(1, 100.0f);
  rail.LockedObjectAngle = 10.0f;
  rail.distnce = 100;
  step();  // launched at the rail, 5 units out, and steered once
  Rigidbody* missile = rail.temrigbodybullet.get();
  ASSERT_NE(missile, nullptr);
  const Transform& t = missile->entity().transform();
  // The origin, the rail and the target lie on one line: the step is a plain share of it.
  EXPECT_NEAR(t.position().z, 5.0f + 45.0f * 0.02f, 1e-4f);
  // At 500 x 0.02 the turn is made outright: the tail points at the target.
  EXPECT_NEAR(angle(t.forward(), Vec3(0.0f, 0.0f, -1.0f)), 0.0f, 0.01f);

  // Frames far shorter than 1/500 s turn only part of the way.
  missile->entity().transform().setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
  // 500 x 0.001 = 0.5, half of the 180 degrees between the reset heading, +z, and the wanted one,
  // -z, which leaves the nose at 90.
  world.runFrame(0.001);
  EXPECT_NEAR(angle(t.forward(), Vec3(0.0f, 0.0f, 1.0f)), 90.0f, 0.5f);
}

TEST_F(SitesLaunch, LostTargetLetsTheMissileDriftToTheRailsLeft) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
  E_AirMissile& rail = site<E_AirMissile>(1, 100.0f);
  rail.LockedObjectAngle = 10.0f;
  rail.distnce = 100;
  // With no closing speed, the sideways drift is the only movement left. The rail is not turned,
  // so its left is -x and z stays at 5.
  rail.bulletspeed = 0.0f;
  step();
  Rigidbody* missile = rail.temrigbodybullet.get();
  ASSERT_NE(missile, nullptr);
  player->setTag("Untagged");  // out of reach of the scan
  seconds(1.0f);
  EXPECT_LT(missile->entity().transform().position().x, -0.1f);
  EXPECT_NEAR(missile->entity().transform().position().z, 5.0f, 0.01f);
}

TEST_F(SitesLaunch, TurningLauncherLeavesTheEarlierMissileUnsteered) {
  // The target is 20 up so that the last check can tell a turn about the vertical from one that
  // also pitches.
  player->transform().setPosition(Vec3(30.0f, 20.0f, 40.0f));
  MessaileAi& launcher = site<MessaileAi>(2, 0.5f);
  launcher.bulletspeed = 0.1f;  // slow enough that neither arrives
  step();
  // Kept here because the launcher's own reference moves on to the second missile at the next
  // launch.
  Ref<Rigidbody> first = launcher.temrigbodybullet;
  ASSERT_TRUE(first);
  // Still within the 0.5 s delay, so the first missile is the latest and is being steered; the
  // next 0.3 s passes the delay.
  seconds(0.3f);
  const Vec3 steered = first->entity().transform().position();
  EXPECT_GT(glm::length(steered - Vec3(0.0f, 0.0f, 5.0f)), 0.1f) << "the first is steered";
  seconds(0.3f);  // the second is launched
  ASSERT_NE(launcher.temrigbodybullet.get(), first.get());
  EXPECT_EQ(missilesFlying(), 2);
  const Vec3 left = first->entity().transform().position();
  seconds(0.5f);
  // Without gravity or steering nothing moves the first missile any more, so it hangs where it was
  // left.
  EXPECT_LT(glm::length(first->entity().transform().position() - left), 1e-3f);
  // Its back to the target, about the vertical.
  const Vec3 away = glm::normalize(Vec3(-30.0f, 0.0f, -40.0f));
  EXPECT_NEAR(angle(launcher.transform().forward(), away), 0.0f, 0.5f);
}

TEST_F(SitesLaunch, ExhaustedPoolSkipsTheLaunchButTheDelayRunsOn) {
  struct Case {
    const char* what;
    bool turning;
  };
  for (const Case& c : {Case{"fixed rail", false}, Case{"turning launcher", true}}) {
    SCOPED_TRACE(c.what);
    player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
    SteeredLauncher* launcher = nullptr;
    if (c.turning) {
      launcher = &site<MessaileAi>(1, 0.5f);
    } else {
      E_AirMissile& rail = site<E_AirMissile>(1, 0.5f);
      rail.LockedObjectAngle = 10.0f;
      rail.distnce = 100;
      launcher = &rail;
    }
    // Holds the missile at the rail, so it stays out of the pool until the test puts it back.
    launcher->bulletspeed = 0.0f;
    step();
    const double launchedAt = world.time().time();
    const Ref<Rigidbody> only = launcher->temrigbodybullet;
    ASSERT_TRUE(only);
    seconds(0.6f);  // a launch came due with the only missile still out
    EXPECT_EQ(missilesFlying(), 1);
    // The launch sets the next one 0.5 s later. That one finds the pool empty but still adds its
    // 0.5 s, giving 1.0 after the first launch, to within one 0.02 s step.
    EXPECT_NEAR(launcher->Nextfire, launchedAt + 1.0, 0.021);
    only->entity().setActive(false);  // back in the pool
    // Runs to about 1.1 s after the launch, past the 1.0 at which the returned copy may fly again.
    seconds(0.5f);
    EXPECT_EQ(missilesFlying(), 1);
    EXPECT_EQ(launcher->temrigbodybullet.get(), only.get()) << "the same copy flies again";
    only->entity().setActive(false);
    world.destroyImmediate(launcher->entity());
    EXPECT_EQ(missilesFlying(), 0);
  }
}

TEST_F(SitesLaunch, MissileStrikingTheHullCostsARocketAndBurstsBackIntoThePool) {
  player->addComponent<Rigidbody>().isKinematic = true;
  // The collider is on a child while the Rigidbody and HeleHitEffects are on the player, so a
  // strike on the child must be credited to its parent.
  world.createEntity("Hull", player).addComponent<BoxCollider>().size = Vec3(2.0f);
  HeleHitEffects& hull = player->addComponent<HeleHitEffects>();
  hull.IsGameplayer = false;
  hull.ishealth = false;
  hull.Maxhealth = 100.0f;
  Entity& burst = world.createEntity("Burst");
  burst.setActive(false);
  player->transform().setPosition(Vec3(0.0f, 10.0f, 40.0f));
  MessaileAi& launcher = site<MessaileAi>(1, 100.0f);
  // Set on the template before the first step, ahead of any launch.
  launcher.Bullet->getComponent<MissileBlast>()->Explo = &burst;
  launcher.bulletspeed = 3.0f;
  seconds(2.0f);
  // Exactly one R_amount is lost: the missile must not hit a second time as it bursts.
  EXPECT_FLOAT_EQ(hull.Maxhealth, 100.0f - hull.R_amount);
  EXPECT_EQ(missilesFlying(), 0);
  ASSERT_TRUE(EffectCopies::instance);
  EXPECT_EQ(EffectCopies::instance->shownOf(burst), 1u);
}

TEST_F(SitesLaunch, MissileThatStrikesNothingBurstsWhenItsTimeIsUp) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
  MessaileAi& launcher = site<MessaileAi>(1, 100.0f);
  launcher.Bullet->getComponent<MissileBlast>()->lifetime = 0.5f;
  launcher.bulletspeed = 0.0f;
  step();
  EXPECT_EQ(missilesFlying(), 1);
  // Passes the 0.5 s lifetime; the 100 s delay keeps a new launch from filling the gap in the
  // count.
  seconds(0.6f);
  EXPECT_EQ(missilesFlying(), 0);
}

// A rocket battery at the origin facing +z with its body tagged "b".
class RocketBattery : public SitesWorld {
 protected:
  // Sets the muzzle and the rocket but not the body, which the battery must find by its tag among
  // its own children. Range, speed and firing interval keep their defaults.
  projectile& battery(const char* name, const Vec3& at) {
    Entity& e = world.createEntity(name);
    e.transform().setPosition(at);
    Entity& body = world.createEntity("Body", &e);
    body.setTag("b");
    Entity& muzzle = world.createEntity("Muzzle", &e);
    muzzle.transform().setLocalPosition(Vec3(0.0f, 1.0f, 2.0f));
    projectile& p = e.addComponent<projectile>();
    p.berrel = &muzzle;
    p.Bullet = &missileTemplate();
    p.cycle = 0;
    p.rangeofCounter = 0;
    return p;
  }
};

TEST_F(RocketBattery, FiresAlongItsHeadingAndSwingsRoundToThePlayer) {
  player->transform().setPosition(Vec3(50.0f, 0.0f, 50.0f));
  projectile& p = battery("Battery", Vec3(0.0f));
  step();
  ASSERT_TRUE(p.b);
  // Kept so that the end of the test can ask whether this first rocket still exists.
  const Ref<Rigidbody> first = p.b;
  EXPECT_EQ(missilesFlying(), 1);
  // Straight along the heading it had, at bulletspeed x the smoothed frame time.
  const Vec3 v = first->velocity();
  EXPECT_NEAR(angle(v, axis::forward), 0.0f, 0.01f);
  // At a smoothed frame time of 0.02 s this comes to 1500 x 0.02 = 30 units a second.
  EXPECT_NEAR(glm::length(v), 1500.0f * world.time().smoothDeltaTime(), 1e-3f);
  EXPECT_TRUE(p.body->activeSelf()) << "its own body is shown";

  seconds(2.1f);
  EXPECT_EQ(missilesFlying(), 2);
  EXPECT_NEAR(angle(p.transform().forward(), glm::normalize(Vec3(1.0f, 0.0f, 1.0f))), 0.0f, 0.5f);
  EXPECT_NEAR(angle(p.b->velocity(), Vec3(1.0f, 0.0f, 1.0f)), 0.0f, 1.0f);

  player->transform().setPosition(Vec3(500.0f, 0.0f, 500.0f));  // beyond range and view
  seconds(8.0f);
  EXPECT_EQ(missilesFlying(), 0) << "the rockets went after their seven seconds";
  // The Ref is empty, so the rocket was destroyed, unlike the steered launchers' missiles, which
  // are hidden and used again.
  EXPECT_FALSE(first);
  EXPECT_FALSE(p.body->activeSelf());
}

// Both batteries have a child tagged "b", so a search of the whole world could give them the same
// one. The player is 700 from the far battery and 300 from the near one, and only the near body
// shows.
TEST_F(RocketBattery, EachBatteryShowsItsOwnBody) {
  player->transform().setPosition(Vec3(0.0f, 0.0f, 300.0f));
  projectile& far = battery("Far Battery", Vec3(0.0f, 0.0f, -400.0f));
  projectile& near = battery("Near Battery", Vec3(0.0f, 0.0f, 0.0f));
  step();
  ASSERT_NE(far.body.get(), near.body.get());
  EXPECT_TRUE(far.body->isDescendantOf(far.entity()));
  EXPECT_FALSE(far.body->activeSelf());
  EXPECT_TRUE(near.body->activeSelf());
}

TEST_F(RocketBattery, NoPlayerOnStartMeansItNeverEngages) {
  player->setTag("Untagged");
  projectile& p = battery("Battery", Vec3(0.0f));
  step();
  // The battery looked for its player during the step above and found none. Giving the tag back
  // changes nothing, though the player stands only 40 units ahead.
  player->setTag("P");
  seconds(3.0f);
  EXPECT_FALSE(p.b);
  EXPECT_EQ(missilesFlying(), 0);
}

}  // namespace
}  // namespace rs::testing
