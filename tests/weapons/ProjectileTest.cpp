// The pooled projectiles' reactions to what they meet (which effect shows, by tag), the blast
// that grows a rocket's collider into the targets around, the explosive bullet's push, and
// the enemy bullet's removal.

#include <gtest/gtest.h>

#include <string>

#include "WeaponsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "weapons/B_Remove.h"
#include "weapons/Buttel_Effects.h"
#include "weapons/RoketRemove.h"
#include "weapons/csGunBullet.h"

namespace rs::testing {
namespace {

// Sends single projectiles along +z, most of them into a tagged box, and checks what their
// components do on contact and afterwards. The helpers build the parts, and the test adds
// colliders and the component under test. stepUntil() then runs frames of 0.02 s until the
// reaction shows, and counted steps carry the test past the effect's time. Tests that loop over
// cases destroy the shot and its target after each one, so nothing is left in the next flight
// path.
class ProjectileTest : public WeaponsWorld {
 protected:
  // A static box of the given tag across the flight path at z = 5.
  Entity& wall(const std::string& tag, bool trigger = false) {
    Entity& e = tagged("Wall " + tag, tag, Vec3(0.0f, 0.0f, 5.0f));
    auto& box = e.addComponent<BoxCollider>();
    // The near face lies at z = 4.5, which a shot at 50 units per second reaches in about five
    // frames.
    box.size = Vec3(10.0f, 10.0f, 1.0f);
    box.isTrigger = trigger;
    return e;
  }
  // A hidden child, for effects.
  Entity& effect(Entity& parent, const std::string& name) {
    Entity& e = world.createEntity(name, &parent);
    // Starts hidden, so an effect found active later was switched on by the component under test.
    e.setActive(false);
    return e;
  }
  // A projectile flying along +z from the origin.
  Entity& projectile(const std::string& tag, Rigidbody*& body) {
    Entity& e = tagged("Shot", tag, Vec3(0.0f));
    // Handed back through the reference because the removal components and the tests need the body
    // as well as the entity.
    body = &e.addComponent<Rigidbody>();
    body->useGravity = false;
    return e;
  }
  // Steps until `done` holds or a second has passed.
  template <class Condition>
  void stepUntil(Condition done) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // limit makes a miss end in a failed check instead of an endless loop.
    for (int i = 0; i < 50 && !done(); ++i) step();
  }
};

TEST_F(ProjectileTest, BulletShowsTheHitEffectOnItsTagsAndTheSplashOnWater) {
  struct Case {
    std::string tag;
    const char* shown;  // "explo", "water" or nothing
  };
  // G is neither T1 nor T2 and is not water, so it stands for a hit the bullet must ignore.
  for (const Case& c : {Case{"E", "explo"}, Case{"E1", "explo"}, Case{"W", "water"},
                        Case{"G", nullptr}}) {
    SCOPED_TRACE(c.tag);
    Entity& target = wall(c.tag);
    Rigidbody* body = nullptr;
    Entity& shot = projectile("A", body);
    auto& sphere = shot.addComponent<SphereCollider>();
    sphere.radius = 0.2f;
    auto& remove = shot.addComponent<B_R_Remove>();
    remove.Rdbody = body;
    remove.T1 = "E";
    remove.T2 = "E1";
    remove.explo = &effect(shot, "explo");
    remove.water = &effect(shot, "water");
    remove.bullet = &world.createEntity("tracer", &shot);
    remove.coll = &sphere;
    // The radius while the effect shows; orgradious below is the one that must be back before the
    // pool hands the copy out again.
    remove.redious = 3.0f;
    remove.orgradious = 0.2f;
    remove.waittime = 0.1f;
    body->setVelocity(Vec3(0.0f, 0.0f, 50.0f));
    step();

    // For the ignored tag neither effect shows, so this runs its full 50 frames before the checks.
    stepUntil([&] { return remove.explo->activeSelf() || remove.water->activeSelf(); });
    if (c.shown) {
      const Entity& expected = std::string(c.shown) == "explo" ? *remove.explo : *remove.water;
      const Entity& other = std::string(c.shown) == "explo" ? *remove.water : *remove.explo;
      EXPECT_TRUE(expected.activeSelf());
      EXPECT_FALSE(other.activeSelf());
      EXPECT_FALSE(remove.bullet->activeSelf());
      EXPECT_TRUE(body->isSleeping());
      EXPECT_EQ(sphere.radius, 3.0f);
      // Six frames are 0.12 s, just over the waittime of 0.1 s.
      step(6);  // past the blast
      EXPECT_FALSE(shot.activeSelf()) << "back in its pool";
      EXPECT_FALSE(expected.activeSelf());
      EXPECT_EQ(sphere.radius, 0.2f);
    } else {
      EXPECT_TRUE(shot.activeSelf()) << "ignored: flies on until its time is up";
      EXPECT_TRUE(remove.bullet->activeSelf());
      EXPECT_EQ(sphere.radius, 0.2f);
    }
    // Both must be gone before the next case builds its own at the same places.
    world.destroyImmediate(shot);
    world.destroyImmediate(target);
  }
}

TEST_F(ProjectileTest, TriggerBulletSwitchesItsColliderOffForTheEffectThenReturns) {
  for (const std::string tag : {"P", "G"}) {
    SCOPED_TRACE(tag);
    Entity& target = wall(tag);
    Rigidbody* body = nullptr;
    Entity& shot = projectile("B", body);
    auto& sphere = shot.addComponent<SphereCollider>();
    sphere.isTrigger = true;
    auto& remove = shot.addComponent<B_Remove>();
    remove.Rdbody = body;
    remove.T1 = "P";
    remove.explo = &effect(shot, "explo");
    remove.bullet = &world.createEntity("tracer", &shot);
    // This component is given the collider to switch off and on, where B_R_Remove changes a
    // radius.
    remove.Collider = &sphere;
    remove.waittime = 0.1f;
    body->setVelocity(Vec3(0.0f, 0.0f, 50.0f));
    stepUntil([&] { return remove.explo->activeSelf(); });
    if (tag == "P") {
      EXPECT_FALSE(sphere.enabled());
      EXPECT_FALSE(remove.bullet->activeSelf());
      step(6);
      EXPECT_FALSE(shot.activeSelf());
      EXPECT_TRUE(sphere.enabled()) << "ready for the next shot";
      EXPECT_TRUE(body->isSleeping());
    } else {
      EXPECT_TRUE(shot.activeSelf());
      EXPECT_TRUE(sphere.enabled());
    }
    world.destroyImmediate(shot);
    world.destroyImmediate(target);
  }
}

class RocketTest : public ProjectileTest {
 protected:
  // Returns the removal component and hands the entity back through `shot`. The velocity is
  // already set, so the rocket flies from the next step. The names of the effect children matter:
  // the effect test compares them with the name each case expects.
  RoketRemove& rocket(bool isBomb, Entity*& shot) {
    Rigidbody* body = nullptr;
    shot = &projectile(isBomb ? "O" : "M", body);
    auto& capsule = shot->addComponent<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.2f;
    capsule.height = 1.0f;
    capsule.direction = 2;
    auto& remove = shot->addComponent<RoketRemove>();
    remove.AA = body;
    remove.Isbomb = isBomb;
    remove.coll = &capsule;
    remove.Orgradious = 0.2f;
    remove.Updateradious = 6.0f;
    remove.water = &effect(*shot, "water");
    remove.mud = &effect(*shot, "mud");
    remove.enemy = &effect(*shot, "enemy");
    remove.bullet = &world.createEntity("body", shot);
    body->setVelocity(Vec3(0.0f, 0.0f, 50.0f));
    return remove;
  }
};

TEST_F(RocketTest, EffectFollowsWhatItEntersAndABombShowsNothingOnAnEnemy) {
  struct Case {
    bool bomb;
    std::string tag;
    const char* shown;
  };
  // E shows an effect for a rocket but none for a bomb, and X matches no effect at all.
  const Case cases[] = {{false, "W", "water"}, {false, "E", "enemy"}, {false, "E1", "enemy"},
                        {false, "G", "mud"},   {true, "G", "mud"},    {true, "W", "water"},
                        {true, "E", nullptr},  {false, "X", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE((c.bomb ? "bomb into " : "rocket into ") + c.tag);
    // Wall and capsule are both triggers here, so it is the component that stops the rocket and
    // not a physical contact.
    Entity& target = wall(c.tag, true);
    Entity* shot = nullptr;
    RoketRemove& remove = rocket(c.bomb, shot);
    Entity* effects[] = {remove.water.get(), remove.mud.get(), remove.enemy.get()};
    // Waits for the body to sleep rather than for an effect, since two of the cases show none.
    stepUntil([&] { return remove.AA->isSleeping(); });
    ASSERT_TRUE(remove.AA->isSleeping()) << "stopped on entry, whatever it met";
    for (Entity* e : effects) {
      // A null `shown` makes the expected value false for all three effects, so such a case wants
      // every one of them hidden.
      EXPECT_EQ(e->activeSelf(), c.shown && e->name() == c.shown) << e->name();
    }
    if (c.shown) {
      EXPECT_EQ(remove.coll->radius, 6.0f);
      EXPECT_FALSE(remove.bullet->activeSelf());
    } else {
      EXPECT_EQ(remove.coll->radius, 0.2f);
      // Ten frames are 0.2 s, longer than a blast lasts, so a rocket gone by now would have been
      // returned by the blast and not by its own timer.
      step(10);
      EXPECT_TRUE(shot->activeSelf()) << "only its timer brings it back";
      step(150);
      EXPECT_FALSE(shot->activeSelf());
    }
    world.destroyImmediate(*shot);
    world.destroyImmediate(target);
  }
}

TEST_F(RocketTest, BlastReachesTargetsAroundTheImpactAndShrinksBack) {
  wall("G");
  // The box spans x from 3.5 to 4.5, so the 0.2 capsule flying along x = 0 misses it by 3.3, while
  // the blast radius of 6 reaches it from the impact near z = 4.5.
  Entity& target = tagged("Target", "E", Vec3(4.0f, 0.0f, 4.0f));
  auto& volume = target.addComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.size = Vec3(1.0f);
  auto& recorder = target.addComponent<TriggerRecorder>();
  Entity* shot = nullptr;
  RoketRemove& remove = rocket(false, shot);

  stepUntil([&] { return remove.mud->activeSelf(); });
  ASSERT_TRUE(remove.mud->activeSelf());
  EXPECT_TRUE(recorder.entered.empty()) << "the rocket's path passes the target by";
  // Two frames are 0.04 s, still inside the blast.
  step(2);
  ASSERT_EQ(recorder.entered.size(), 1u) << "the grown collider reaches it";
  EXPECT_EQ(recorder.entered[0], "M");

  step(5);  // past the 0.07 s blast
  EXPECT_FALSE(shot->activeSelf());
  EXPECT_EQ(remove.coll->radius, 0.2f);
  EXPECT_FALSE(remove.mud->activeSelf());
  EXPECT_TRUE(remove.bullet->activeSelf()) << "shown again for the next launch";
}

TEST_F(ProjectileTest, ExplosiveBulletPushesTaggedBodiesWhateverItHits) {
  for (const BulletKind kind : {BulletKind::Explosive, BulletKind::Normal}) {
    SCOPED_TRACE(kind == BulletKind::Explosive ? "explosive" : "normal");
    Entity& target = wall("Wall");
    // It stands clear of the wall, which ends at x = 5, so the bullet cannot touch it. Without
    // gravity its velocity stays zero until something pushes it.
    Entity& crate = tagged("Crate", "E", Vec3(8.0f, 0.0f, 4.0f));
    auto& crateBody = crate.addComponent<Rigidbody>();
    crateBody.useGravity = false;
    crate.addComponent<BoxCollider>();
    Rigidbody* body = nullptr;
    Entity& shot = projectile("A", body);
    shot.addComponent<SphereCollider>().radius = 0.2f;
    auto& bullet = shot.addComponent<csGunBullet>();
    bullet.Speed = 25.0f;
    // Far longer than the second stepUntil() allows, so the end of its life cannot be what pushes
    // the crate.
    bullet.LifeTime = 10.0f;
    bullet.TargetTag = {"E"};
    bullet._BulletKind = kind;

    stepUntil([&] { return glm::length(crateBody.velocity()) > 0.0f; });
    if (kind == BulletKind::Explosive) {
      EXPECT_GT(crateBody.velocity().x, 0.0f) << "pushed away from the impact";
      EXPECT_FALSE(shot.destroyPending()) << "a wall is not among its targets";
    } else {
      EXPECT_EQ(glm::length(crateBody.velocity()), 0.0f);
    }
    world.destroyImmediate(shot);
    world.destroyImmediate(crate);
    world.destroyImmediate(target);
  }
}

TEST_F(ProjectileTest, BulletAtTheEndOfItsLifeLeavesAHitEffectThatGoesAway) {
  Entity& spark = world.createEntity("Spark");
  spark.setActive(false);
  // It has no collider and no body, so only the end of its life can bring out the effect.
  Entity& shot = world.createEntity("Shot");
  auto& bullet = shot.addComponent<csGunBullet>();
  bullet.Speed = 10.0f;
  bullet.LifeTime = 0.1f;
  bullet.HitEffect = &spark;
  // The Ref turns null once the entity is destroyed, which the plain reference `shot` cannot show.
  Ref<Entity> gone = &shot;
  step(3);
  // Three frames at 10 units per second: 3 * 0.02 * 10 = 0.6.
  EXPECT_NEAR(shot.transform().position().z, 0.6f, 1e-4f);
  // Brings the total to 0.12 s, past the life of 0.1 s.
  step(3);
  EXPECT_EQ(gone, nullptr);
  Entity* copy = nullptr;
  std::vector<Entity*> all;
  world.allEntities(all);
  for (Entity* e : all) {
    // The copy carries its template's name, so the template is ruled out by address.
    if (e != &spark && e->name() == "Spark") copy = e;
  }
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeSelf());
  Ref<Entity> effect = copy;
  step(30);
  EXPECT_EQ(effect, nullptr) << "removed half a second later";
}

TEST_F(ProjectileTest, EnemyBulletHidesOnTheGroundAndGoesTwoSecondsAfterItsFirstFrame) {
  wall("G");
  Rigidbody* body = nullptr;
  Entity& shot = projectile("B", body);
  shot.addComponent<SphereCollider>().radius = 0.2f;
  shot.addComponent<Buttel_Effects>();
  body->setVelocity(Vec3(0.0f, 0.0f, 50.0f));
  Ref<Entity> handle = &shot;
  // The bullet is hidden first and destroyed later, so `shot` can still be read here.
  stepUntil([&] { return !shot.activeSelf(); });
  EXPECT_FALSE(shot.activeSelf());
  step(80);  // 1.7 s since the first frame
  EXPECT_NE(handle, nullptr);
  // Carries the time past 2 s. The removal comes although the entity has been inactive since the
  // hit.
  step(20);
  EXPECT_EQ(handle, nullptr);
}

}  // namespace
}  // namespace rs::testing
