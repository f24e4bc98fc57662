// The gunship's missile: its seeker turns it at a limited rate and lets go of a target that
// gets too far off the nose; fired from the rail while attacking, it strikes the player; and
// a copy fired again from the rail's pool flies like a new one (it seeks, its motor runs).

#include <cmath>

#include "PatrolFixture.h"
#include "enemies/aircraft/RocketMotor.h"
#include "enemies/patrol/SeekerMissile.h"
#include "enemies/sites/MissileBlast.h"

namespace rs::testing {
namespace {

class PatrolMissile : public PatrolWorld {
 protected:
  // A missile template tagged "R" with a trigger shell tagged "missile" round it, kept under a
  // hidden holder so that it never flies itself; its copies are shown.
  Entity& missileTemplate() {
    Entity& holder = world.createEntity("Templates");
    holder.setActive(false);
    Entity& m = world.createEntity("Seeker", &holder);
    m.setTag("R");
    auto& body = m.addComponent<Rigidbody>();
    body.useGravity = false;
    body.continuous = true;
    m.addComponent<SphereCollider>().radius = 0.4f;
    m.addComponent<SeekerMissile>();
    auto& blast = m.addComponent<MissileBlast>();
    blast.lifetime = 10.0f;
    blast.destroyOnBurst = true;
    Entity& shell = world.createEntity("Shell", &m);
    shell.setTag("missile");
    auto& trigger = shell.addComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.9f;
    return m;
  }
};

TEST_F(PatrolMissile, TurnsAtItsRateAndLetsGoOfATargetOffTheNose) {
  struct Case {
    const char* name;
    Vec3 target;
    float yawAfterQuarterSecond;
  };
  const Case cases[] = {
      {"45 degrees off: turns 60 degrees a second", {1000, 0, 1000}, 15.0f},
      {"90 degrees off: lost, flies on straight", {1000, 0, 0}, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Entity& player = makePlayer(k.target);
    Entity& m = world.createEntity("Missile");
    m.addComponent<Rigidbody>().useGravity = false;
    m.addComponent<SphereCollider>().radius = 0.4f;
    m.addComponent<SeekerMissile>();
    step(frames(0.25f));
    EXPECT_NEAR(std::remainder(m.transform().eulerAngles().y, 360.0f), k.yawAfterQuarterSecond, 1.0f);
    step(frames(0.75f));
    // Holds its speed along the nose.
    EXPECT_NEAR(glm::length(m.transform().position()), 40.0f, 1.5f);
    world.destroyImmediate(m);
    world.destroyImmediate(player);
  }
}

TEST_F(PatrolMissile, FiredWhileAttackingItStrikesThePlayer) {
  Entity& player = makePlayer(Vec3(20.0f, 50.0f, 150.0f));
  player.addComponent<BoxCollider>().size = Vec3(4.0f, 3.0f, 8.0f);
  StrikeLog& strikes = player.addComponent<StrikeLog>();
  Gunship g = attacker(Vec3(0.0f, 80.0f, 0.0f));
  Entity& muzzle = world.createEntity("Muzzle", g.root);
  muzzle.transform().setLocalPosition(Vec3(0.0f, -2.5f, 8.0f));
  g.rail->shootPos = &muzzle;
  g.rail->missile = &missileTemplate();
  bool avoided = false;
  for (int i = 0; i < frames(7.0f) && strikes.tags.empty(); ++i) {
    step();
    avoided = avoided || g.attack->heliState == HelicopterBehaviourF::HeliState::Avoid;
  }
  ASSERT_FALSE(strikes.tags.empty());
  EXPECT_EQ(strikes.tags.front(), "R");
  EXPECT_FALSE(avoided);  // its feelers looked past its own missile
}

class PooledAirMissile : public PatrolMissile {
 protected:
  // A rail at the origin facing +z that fires once per call.
  PooledAirMissile() {
    Entity& heli = world.createEntity("Launcher");
    rail = &heli.addComponent<ShootGuideMissile>();
    rail->shootPos = &heli;
    rail->shootInterval = 0.0f;
  }

  Entity* fire() {
    rail->shootable = true;
    step();
    rail->shootable = false;
    return world.findWithTag("R");
  }

  // Bursts the missile in the air: back into the rail's pool.
  void burst(Entity& missile) { missile.getComponent<MissileBlast>()->Burst(); }

  ShootGuideMissile* rail = nullptr;
};

TEST_F(PooledAirMissile, ASeekerThatLostItsTargetSeeksAgainWhenFiredAgain) {
  Entity& player = makePlayer(Vec3(1000.0f, 0.0f, 0.0f));  // 90 degrees off: lost
  rail->missile = &missileTemplate();
  Entity* first = fire();
  ASSERT_NE(first, nullptr);
  step(frames(0.25f));
  burst(*first);
  step();

  player.transform().setPosition(Vec3(1000.0f, 0.0f, 1000.0f));  // 45 degrees off
  Entity* again = fire();
  ASSERT_EQ(again, first) << "the same copy, from the pool";
  step(frames(0.25f));
  // 60 degrees a second toward him, for the quarter second and the frame it was fired in.
  EXPECT_NEAR(std::remainder(again->transform().eulerAngles().y, 360.0f), 16.2f, 1.0f);
}

TEST_F(PooledAirMissile, ARocketFiredAgainSetsOffAlongTheRailsNewNose) {
  Entity& rocket = world.createEntity("Rocket");
  rocket.setActive(false);
  rocket.setTag("R");
  rocket.addComponent<Rigidbody>().useGravity = false;
  rocket.addComponent<SphereCollider>().radius = 0.4f;
  rocket.addComponent<RocketMotor>().speed = 50.0f;
  rocket.addComponent<MissileBlast>().destroyOnBurst = true;
  rail->missile = &rocket;
  Entity* first = fire();
  ASSERT_NE(first, nullptr);
  step(frames(0.2f));
  EXPECT_NEAR(first->getComponent<Rigidbody>()->velocity().z, 50.0f, 0.5f);
  burst(*first);
  step();

  rail->entity().transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // now facing +x
  Entity* again = fire();
  ASSERT_EQ(again, first);
  step();
  const Vec3 v = again->getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(v.x, 50.0f, 0.5f);
  EXPECT_NEAR(v.z, 0.0f, 0.5f);
}

}  // namespace
}  // namespace rs::testing
