// The gunner, the submarine and the bouncing body.

#include "VehicleFixture.h"
#include "enemies/vehicles/Move.h"
#include "enemies/vehicles/SimpleAI.h"
#include "enemies/vehicles/SubmrineAi.h"
#include "enemies/vehicles/WreckRelease.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"

namespace rs::testing {
namespace {

// Checks four units by stepping the world and reading their public state: a gun that stops its car
// to fire, a submarine that alternates between diving and surfacing, a ball that pushes itself off
// walls, and a wreck that outlives its unit. The Gunner fixture wires the gun to an inactive
// tracer, a muzzle, a body and a bare car that stays at the origin, so a test changes range just
// by moving the player.
class Gunner : public VehicleWorld {
 protected:
  Gunner() {
    tracer = &world.createEntity("Tracer");
    tracer->setTag("B");
    tracer->setActive(false);
    auto& rb = tracer->addComponent<Rigidbody>();
    rb.useGravity = false;
    rb.mass = 0.05f;
    tracer->addComponent<SphereCollider>().radius = 0.2f;
    player = &world.createEntity("Player");
    player->setTag("P");
    player->transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
    loop("WP1", {{0, 0, 200}});
    jeep = car(Vec3(0.0f), "WP1", false);
    Entity& gunEntity = world.createEntity("Gun", jeep.root);
    Entity& muzzle = world.createEntity("Muzzle", &gunEntity);
    muzzle.transform().setLocalPosition(Vec3(0.0f, 1.0f, 2.0f));
    body = &world.createEntity("Body", jeep.root);
    gun = &gunEntity.addComponent<Move>();
    gun->Bullet = tracer;
    gun->berrel = &muzzle;
    gun->Magsize = 2;
    gun->cycle = 0;  // scan every frame
    gun->rangeofCounter = 1;
    gun->S_Drive = jeep.drive;
    gun->Isnavmove = true;
    gun->body = body;
  }

  // The inactive template carries the tag B as well, so the counts expected below rest on the
  // search passing over inactive entities.
  std::vector<Entity*> shots() {
    std::vector<Entity*> out;
    world.findAllWithTag("B", out);
    return out;
  }

  Entity* tracer = nullptr;
  Entity* player = nullptr;
  Entity* body = nullptr;
  TestCar jeep;
  Move* gun = nullptr;
};

// The first step fires, and the next shot is due 3.5 s later: about 3.44 s in there is still one,
// and at about 3.64 s there are two. A third would be due near 7 s, but at about 7.24 s the count
// is still 2, as Magsize allows no more.
TEST_F(Gunner, StopsToFireAtThePlayerInRangeAndDrivesOnWhenHeLeaves) {
  step();
  EXPECT_EQ(gun->closest.get(), player);
  EXPECT_TRUE(gun->is_in_view);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_EQ(jeep.drive->maxTorque, 0.0f);  // stands while it fires
  ASSERT_EQ(shots().size(), 1u);
  Entity* shot = shots()[0];
  // The push shows up as velocity only once physics has run, hence a second step before reading
  // it.
  step();
  // One push toward the target, from the muzzle.
  const Vec3 v = shot->getComponent<Rigidbody>()->velocity();
  EXPECT_GT(v.z, 1.0f);
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  EXPECT_NEAR(shot->transform().position().y, 1.0f, 0.05f);

  seconds(3.4f);
  EXPECT_EQ(shots().size(), 1u);  // 3.5 s between shots
  seconds(0.2f);
  EXPECT_EQ(shots().size(), 2u);
  seconds(3.6f);
  EXPECT_EQ(shots().size(), 2u);  // the pool of two is spent
  EXPECT_EQ(gun->pooled(), 2u);

  // Range and view are separate limits: at 200 the car drives on with its body shown, while at 400
  // it stands again and the body is hidden.
  player->transform().setPosition(Vec3(0.0f, 0.0f, 200.0f));  // in view, out of range
  step();
  EXPECT_FALSE(gun->is_encounterrange);
  EXPECT_EQ(jeep.drive->maxTorque, jeep.drive->bodyTorqe);
  EXPECT_TRUE(body->activeSelf());

  player->transform().setPosition(Vec3(0.0f, 0.0f, 400.0f));  // out of view
  step();
  EXPECT_FALSE(gun->is_in_view);
  EXPECT_EQ(jeep.drive->maxTorque, 0.0f);
  EXPECT_FALSE(body->activeSelf());
}

// The player is 60 east and 30 up, so aiming straight at him would give a forward y of about 0.45.
// The gun must end up facing due east and level.
TEST_F(Gunner, TurnsAboutTheVerticalOnlyTowardItsTarget) {
  player->transform().setPosition(Vec3(60.0f, 30.0f, 0.0f));
  seconds(1.0f);
  const Vec3 forward = gun->transform().forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

TEST_F(Gunner, ASoldierStandsToFireAndWalksOtherwise) {
  Entity& walker = world.createEntity("Soldier");
  Animator& legs = walker.addComponent<Animator>();
  gun->issoldier = true;
  gun->Soldier = &legs;
  step();
  EXPECT_EQ(legs.GetFloat("Speed"), 0.0f);
  player->transform().setPosition(Vec3(0.0f, 0.0f, 200.0f));
  step();
  EXPECT_EQ(legs.GetFloat("Speed"), 1.0f);
}

// The player goes before the first step, so no scan ever finds one. With cycle at 0, the 100 steps
// give the gun plenty of scans to go wrong in.
TEST_F(Gunner, WithoutAPlayerItScansButNeverWakes) {
  world.destroyImmediate(*player);
  step(100);
  EXPECT_FALSE(gun->is_in_view);
  EXPECT_FALSE(body->activeSelf());  // hidden on start
  EXPECT_TRUE(shots().empty());
}

class Submarine : public VehicleWorld {};

// Periods of 2 s end at 2 s and 4 s, and each change follows 1 s later, at 3 s and 5 s. The delay
// does not push back the next period: if it did, the sub would surface at 6 s, but it must be up
// by about 5.2 s.
TEST_F(Submarine, DivesAndSurfacesOneSecondAfterEachPeriod) {
  loop("WP1", {{0, 0, 200}});
  TestCar sub = car(Vec3(0.0f), "WP1", false);
  sub.drive->bodyTorqe = 10.0f;
  Entity& hull = world.createEntity("Hull", sub.root);
  auto& hitbox = hull.addComponent<BoxCollider>();
  hitbox.isTrigger = true;
  hitbox.size = Vec3(3.0f, 3.0f, 12.0f);
  Animator& anim = sub.root->addComponent<Animator>();
  auto& ai = sub.root->addComponent<SubmrineAi>();
  ai.Dtime = 2.0f;
  ai.Drive = sub.drive;
  ai.coll = &hitbox;
  ai.SubmrineAnim = &anim;
  // The ray runs from z -20 to 20 through the hull, which spans z -6 to 6. It must hit although
  // the hitbox is a trigger, and must miss once the hitbox is disabled.
  auto hittable = [&] {
    return physics.raycast(Vec3(0, 0, -20), axis::forward, 40.0f).has_value();
  };
  step();
  EXPECT_TRUE(anim.GetBool("isattack"));  // shown up top while it can be hit
  seconds(2.9f);
  EXPECT_EQ(ai.vhiclesspeed, 10.0f);
  EXPECT_FALSE(ai.Isunderwater);
  EXPECT_TRUE(hittable());
  seconds(0.2f);  // the first change dives
  EXPECT_TRUE(ai.Isunderwater);
  EXPECT_FALSE(hitbox.enabled());
  EXPECT_FALSE(hittable());
  EXPECT_FALSE(anim.GetBool("isattack"));
  EXPECT_EQ(sub.drive->maxTorque, 10.0f);
  seconds(1.8f);
  EXPECT_TRUE(ai.Isunderwater);
  seconds(0.3f);  // surfaces, attacks and runs faster
  EXPECT_FALSE(ai.Isunderwater);
  EXPECT_TRUE(hitbox.enabled());
  EXPECT_TRUE(hittable());
  EXPECT_TRUE(anim.GetBool("isattack"));
  EXPECT_EQ(sub.drive->maxTorque, SubmrineAi::kSurfacedTorque);
  EXPECT_EQ(sub.wheels[0]->motorTorque, SubmrineAi::kSurfacedTorque);
}

class Bouncer : public VehicleWorld {
 protected:
  // A ball facing east, rolling into a wall ahead of it; a rigid body without gravity.
  Entity& ball() {
    Entity& b = world.createEntity("Ball");
    b.transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    auto& rb = b.addComponent<Rigidbody>();
    rb.useGravity = false;
    b.addComponent<SphereCollider>().radius = 0.5f;
    b.addComponent<SimpleAI>();
    return b;
  }
};

// A force of 200 up to 800 acting for one 0.02 s step on a body of mass 1 gives a speed of 4 up to
// 16. The ball faces east, so all of it must lie along x.
TEST_F(Bouncer, PushesOffAlongItsWorldForward) {
  Entity& b = ball();
  step(2);
  const Vec3 v = b.getComponent<Rigidbody>()->velocity();
  EXPECT_GE(v.x, 200.0f * 0.02f - 1e-3f);
  EXPECT_LT(v.x, 800.0f * 0.02f);
  EXPECT_NEAR(v.z, 0.0f, 1e-3f);
}

// The untagged wall is the control: the ball meets the same shape but must keep its heading and
// lose its speed.
TEST_F(Bouncer, TurnsAndPushesAgainOnlyOffTaggedThings) {
  for (const char* tag : {"Untagged", "G"}) {
    SCOPED_TRACE(tag);
    Entity& b = ball();
    Entity& w = wall({20, 0, 0}, {1, 20, 20});
    w.setTag(tag);
    seconds(4.0f);
    const float yaw = b.transform().eulerAngles().y;
    const float speed = glm::length(b.getComponent<Rigidbody>()->velocity());
    if (std::string(tag) == "Untagged") {
      EXPECT_NEAR(yaw, 90.0f, 0.5f);  // only the wall deflected it
      EXPECT_LT(speed, 1.0f);
    } else {
      EXPECT_GT(std::abs(deltaAngle(90.0f, yaw)), 1.0f);
      EXPECT_GT(speed, 2.0f);
    }
    // Both go at once, since the next pass builds its ball and wall in the same places.
    world.destroyImmediate(b);
    world.destroyImmediate(w);
  }
}

}  // namespace
}  // namespace rs::testing

namespace rs::testing {
namespace {

class Wrecks : public VehicleWorld {};

TEST_F(Wrecks, AWreckShownAtDeathStaysWhereTheUnitDiedWhenTheUnitGoes) {
  Entity& unit = world.createEntity("Jeep");
  unit.transform().setPosition(Vec3(40.0f, 2.0f, 80.0f));
  unit.transform().setEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
  Entity& wreck = world.createEntity("Wreck", &unit);
  wreck.transform().setLocalPosition(Vec3(0.0f, 0.5f, 0.0f));
  wreck.setActive(false);  // as content makes it
  wreck.addComponent<WreckRelease>();
  step();
  EXPECT_EQ(wreck.parent(), &unit);  // hidden, it rides along
  wreck.setActive(true);
  world.destroy(unit);
  step();
  ASSERT_FALSE(wreck.destroyed());
  EXPECT_EQ(wreck.parent(), nullptr);
  EXPECT_TRUE(wreck.activeInHierarchy());
  EXPECT_LT(glm::length(wreck.transform().position() - Vec3(40.0f, 2.5f, 80.0f)), 1e-4f);
  EXPECT_NEAR(wreck.transform().eulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace rs::testing
