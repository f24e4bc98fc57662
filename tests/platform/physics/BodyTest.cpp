// Rigid bodies: gravity, forces, explosions, sleep, and transforms written by code.

#include <cmath>

#include "PhysicsFixture.h"

namespace rs::test {
namespace {

// Runs small scenes through the physics in fixed steps of 0.02 s and compares positions,
// velocities and record counts with figures worked out by hand. A typical test places an entity,
// gives it a shape and then a body, steps, acts on the body and reads the result back, either at
// once or after more steps. Many bodies are made with gravity off, so that the effect under test
// is the only thing moving them. The last test makes no entities and looks at the spare records
// alone.
class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, FreeFallFollowsGravity) {
  Entity& ball = entityAt("Ball", Vec3(0.0f, 100.0f, 0.0f));
  sphere(ball, 0.5f);
  Rigidbody& rb = body(ball);
  // Advancing the velocity before the position adds up to 9.81 * 0.0004 * 1275 = 5.0 over the 50
  // steps, about 0.1 more than the formula; the tolerance of 0.15 leaves room for that.
  steps(50);  // one second
  // Half g t^2 = 4.905; stepping adds a little (one step's worth of velocity times t).
  EXPECT_NEAR(ball.transform().position().y, 100.0f - 4.905f, 0.15f);
  EXPECT_NEAR(rb.velocity().y, -9.81f, 0.05f);
  EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(BodyTest, GravitySwitchAndKinematicBodiesStayPut) {
  Entity& floating = entityAt("Floating", Vec3(0.0f, 10.0f, 0.0f));
  sphere(floating, 0.5f);
  body(floating, false);
  Entity& held = entityAt("Held", Vec3(5.0f, 10.0f, 0.0f));
  sphere(held, 0.5f);
  body(held).isKinematic = true;
  steps(25);
  EXPECT_NEAR(floating.transform().position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(held.transform().position().y, 10.0f, 1e-4f);

  // The switch has to take effect on a body that has already hung still for half a second. Another
  // half second of falling covers about 1.2, which takes it below 9.
  floating.getComponent<Rigidbody>()->useGravity = true;  // a dead hull starts to fall
  steps(25);
  EXPECT_LT(floating.transform().position().y, 9.0f);
}

TEST_F(BodyTest, ForceModesScaleWithMassAsDocumented) {
  struct Case {
    ForceMode mode;
    bool dependsOnMass;
    bool atOnce;
  };
  const Case cases[] = {{ForceMode::Force, true, false},
                        {ForceMode::Acceleration, false, false},
                        {ForceMode::Impulse, true, true},
                        {ForceMode::VelocityChange, false, true}};
  float x = 0.0f;
  for (const Case& c : cases) {
    Entity& e = entityAt("Body", Vec3(x, 0.0f, 0.0f));
    // Bodies from earlier cases stay in the world, so each new one is placed 10 farther along x,
    // clear of the others, which drift along z.
    x += 10.0f;
    sphere(e, 0.5f);
    Rigidbody& rb = body(e, false);
    rb.mass = 2.0f;
    steps(1);
    rb.addForce(Vec3(0.0f, 0.0f, 4.0f), c.mode);
    // Only the instant modes show in the velocity before a step: 4 / 2 = 2 for Impulse and 4 for
    // VelocityChange. Force and Acceleration need the step below, and reach 4 / 2 * 0.02 = 0.04
    // and 4 * 0.02 = 0.08.
    if (c.atOnce) {
      EXPECT_NEAR(rb.velocity().z, c.dependsOnMass ? 2.0f : 4.0f, 1e-4f);
    }
    steps(1);
    // A force acts over one step of 0.02 s.
    const float expected = (c.dependsOnMass ? 2.0f : 4.0f) * (c.atOnce ? 1.0f : 0.02f);
    EXPECT_NEAR(rb.velocity().z, expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(BodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
  Entity& e = entityAt("Drifter", Vec3(0.0f));
  sphere(e, 0.5f);
  Rigidbody& rb = body(e, false);
  rb.drag = 1.0f;
  rb.setVelocity(Vec3(10.0f, 0.0f, 0.0f));
  steps(50);
  // The result is about 3.72. Multiplying by 1 - drag * step instead would give about 3.64, which
  // is outside the tolerance.
  EXPECT_NEAR(rb.velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.05f);
}

TEST_F(BodyTest, RelativeForceUsesTheBodysAxes) {
  Entity& e = entityAt("Turned", Vec3(0.0f));
  e.transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // nose to the right (+x)
  sphere(e, 0.5f);
  Rigidbody& rb = body(e, false);
  steps(1);
  // The push is along the body's own forward axis, +z, which the 90 degree turn has brought to
  // world +x; it must not show up on world z.
  rb.addRelativeForce(Vec3(0.0f, 0.0f, 1.0f), ForceMode::VelocityChange);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-4f);
}

TEST_F(BodyTest, ExplosionFallsOffLinearlyAndEndsAtTheRadius) {
  const float distances[] = {2.0f, 6.0f, 12.0f};
  Rigidbody* bodies[3];
  for (int i = 0; i < 3; ++i) {
    Entity& e = entityAt("Crate", Vec3(distances[i], 0.0f, 50.0f * static_cast<float>(i)));
    box(e, Vec3(1.0f));
    bodies[i] = &body(e, false);
  }
  steps(1);
  for (int i = 0; i < 3; ++i) {
    // Each blast is centred at x = 0 on its own crate's z, so the distance is just the crate's x.
    // At 2 of 10 the share is 1 - 0.2 = 0.8, measured to the crate's centre and not to its nearer
    // face at 1.5; at 12 nothing is left.
    bodies[i]->addExplosionForce(10.0f, Vec3(0.0f, 0.0f, 50.0f * static_cast<float>(i)), 10.0f,
                                 0.0f);
  }
  EXPECT_NEAR(bodies[0]->velocity().x, 10.0f * 0.8f, 1e-3f);
  EXPECT_NEAR(bodies[1]->velocity().x, 10.0f * 0.4f, 1e-3f);
  EXPECT_EQ(bodies[2]->velocity(), Vec3(0.0f));
}

TEST_F(BodyTest, UpwardsModifierLiftsThePush) {
  Entity& e = entityAt("Crate", Vec3(3.0f, 0.0f, 0.0f));
  box(e, Vec3(1.0f));
  Rigidbody& rb = body(e, false);
  steps(1);
  rb.addExplosionForce(10.0f, Vec3(0.0f), 10.0f, 3.0f);
  EXPECT_GT(rb.velocity().y, 0.0f);
  // The modifier turns the push without changing its strength: 10 * (1 - 3 / 10) = 7, from the
  // true distance of 3. Measuring from a centre lowered by 3 would give about 5.8.
  EXPECT_NEAR(glm::length(rb.velocity()), 7.0f, 1e-3f);
}

TEST_F(BodyTest, SleepingBodyStopsUntilWoken) {
  Entity& e = entityAt("Rocket", Vec3(0.0f, 50.0f, 0.0f));
  sphere(e, 0.2f);
  Rigidbody& rb = body(e);
  rb.setVelocity(Vec3(0.0f, 0.0f, 30.0f));
  steps(5);
  rb.sleep();
  const Vec3 stoppedAt = e.transform().position();
  steps(10);
  EXPECT_TRUE(rb.isSleeping());
  // Gravity is on for this body, so an exact match shows that sleep stops falling as well as
  // flight. Setting a velocity is what wakes it, and 5 steps at 30 then carry it 3.
  EXPECT_EQ(e.transform().position(), stoppedAt);
  rb.setVelocity(Vec3(0.0f, 0.0f, 30.0f));
  steps(5);
  EXPECT_FALSE(rb.isSleeping());
  EXPECT_GT(e.transform().position().z, stoppedAt.z + 2.0f);
}

TEST_F(BodyTest, CodeThatMovesABodyTeleportsIt) {
  Entity& e = entityAt("Shell", Vec3(0.0f, 10.0f, 0.0f));
  sphere(e, 0.2f);
  Rigidbody& rb = body(e, false);
  rb.setVelocity(Vec3(1.0f, 0.0f, 0.0f));
  steps(5);
  e.transform().setPosition(Vec3(100.0f, 20.0f, 0.0f));  // back to the muzzle
  steps(1);
  // The written position replaces the simulated one but the velocity is kept, so the next step
  // adds 1 * 0.02 to the new x.
  EXPECT_NEAR(e.transform().position().x, 100.02f, 1e-3f);
  EXPECT_NEAR(e.transform().position().y, 20.0f, 1e-4f);
}

TEST_F(BodyTest, NonFiniteInputsAreDroppedAndTheBodyFliesOn) {
  Entity& e = entityAt("Shell", Vec3(0.0f, 10.0f, 0.0f));
  sphere(e, 0.2f);
  Rigidbody& rb = body(e, false);
  rb.setVelocity(Vec3(1.0f, 0.0f, 0.0f));
  steps(1);
  const float nan = std::nanf("");
  rb.setVelocity(Vec3(nan, 0.0f, 0.0f));
  rb.addForce(Vec3(0.0f, nan, 0.0f), ForceMode::Impulse);
  e.transform().setPosition(Vec3(nan));  // a direction normalised from zero, say
  steps(1);
  // Two steps of 0.02 at speed 1: the step after the bad values goes on from the last good
  // position with the old velocity, as if none of the three calls had been made.
  EXPECT_NEAR(e.transform().position().x, 0.04f, 1e-4f);
  EXPECT_NEAR(e.transform().position().y, 10.0f, 1e-4f);
  EXPECT_EQ(rb.velocity(), Vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(BodyTest, KinematicBodyMovedByCodePushesDynamicOnes) {
  ground();
  Entity& crate = entityAt("Crate", Vec3(0.0f, 0.5f, 2.0f));
  box(crate, Vec3(1.0f));
  body(crate);
  Entity& pusher = entityAt("Pusher", Vec3(0.0f, 0.6f, -2.0f));
  box(pusher, Vec3(1.0f, 1.0f, 1.0f));
  body(pusher).isKinematic = true;
  // The gap between the facing sides is 3, so contact comes after about 30 of the 60 steps. The
  // pusher ends at z = 4 with its front at 4.5, so a crate still at 2 would be inside it.
  for (int i = 0; i < 60; ++i) {
    pusher.transform().translate(Vec3(0.0f, 0.0f, 0.1f), Space::World);
    steps(1);
  }
  EXPECT_GT(crate.transform().position().z, 3.0f);
}

TEST_F(BodyTest, HiddenBodyLeavesAndKeepsItsVelocityForLater) {
  Entity& e = entityAt("Pooled", Vec3(0.0f));
  sphere(e, 0.2f);
  Rigidbody& rb = body(e, false);
  steps(1);
  EXPECT_EQ(physics().bodyCount(), 1u);
  rb.setVelocity(Vec3(0.0f, 0.0f, 5.0f));
  e.setActive(false);
  // The counts drop as soon as the entity is hidden, with no step in between.
  EXPECT_EQ(physics().bodyCount(), 0u);
  EXPECT_EQ(physics().colliderCount(), 0u);
  steps(5);
  EXPECT_EQ(e.transform().position(), Vec3(0.0f));
  e.setActive(true);
  steps(1);
  // One step at the kept speed of 5 gives 0.1. Had the five hidden steps counted, it would be 0.6.
  EXPECT_NEAR(e.transform().position().z, 0.1f, 1e-4f);
}

// A body of two boxes with a trigger on it, as a pooled shot or crate is built.
TEST_F(BodyTest, PooledBodiesShownLaterAndCopiesMadeInPlayLandLikeTheFirst) {
  ground();
  auto crate = [this](const std::string& name, float x) -> Entity& {
    Entity& root = entityAt(name, Vec3(x, 3.0f, 0.0f));
    // The halves sit side by side and make one box 2 wide and 1 high. They have no body of their
    // own; their colliders belong to the one on the root.
    for (float side : {-0.5f, 0.5f}) {
      Entity& half = world().createEntity(name + "-half", &root);
      half.transform().setLocalPosition(Vec3(side, 0.0f, 0.0f));
      box(half, Vec3(1.0f));
    }
    sphere(root, 1.5f, true);
    body(root);
    return root;
  };
  Entity& first = crate("First", 0.0f);
  std::vector<Entity*> crates;
  for (int i = 0; i < 6; ++i) {
    crates.push_back(&crate("Pooled" + std::to_string(i), 4.0f * static_cast<float>(i + 1)));
    // Hidden before the first step, so the simulation starts with only the first crate and has to
    // take in the other six later.
    crates.back()->setActive(false);
  }
  steps(1);
  for (Entity* e : crates) e->setActive(true);
  steps(1);
  // More than the world held when its records were set aside.
  for (int i = 0; i < 10; ++i) {
    crates.push_back(&world().instantiate(first, Vec3(-4.0f * static_cast<float>(i + 1), 3.0f, 0.0f),
                                          Quat(1.0f, 0.0f, 0.0f, 0.0f)));
  }
  steps(150);
  // 1 first crate, 6 pooled and 10 copies make 17 bodies, each with two boxes and a trigger; the
  // extra collider is the ground.
  EXPECT_EQ(physics().bodyCount(), 17u);
  EXPECT_EQ(physics().colliderCount(), 1u + 17u * 3u);
  const float rest = first.transform().position().y;
  // Half the height of a box. If the trigger sphere were solid, its radius of 1.5 would hold the
  // crate up higher.
  EXPECT_NEAR(rest, 0.5f, 0.05f);
  for (const Entity* e : crates) {
    EXPECT_NEAR(e->transform().position().y, rest, 1e-3f) << e->name();
    EXPECT_NEAR(e->transform().position().z, 0.0f, 1e-3f) << e->name();
  }
}

// Every level load fills its pools again: the records the last level left waiting count, so
// level after level the spares do not pile up (a campaign's memory stays flat).
TEST_F(BodyTest, ReservingForPoolsLevelAfterLevelKeepsTheSparesItNeeds) {
  physics().reserveRecords(40, 80, 2);
  EXPECT_EQ(physics().spareBodyRecords(), 40u);
  EXPECT_EQ(physics().spareColliderRecords(), 80u);
  // The numbers are totals to have waiting, not amounts to add: asking again for 40 and 80 changes
  // nothing, and asking for 60 and 90 adds just 20 and 10.
  physics().reserveRecords(40, 80, 2);  // the next level's pools, as many as before
  EXPECT_EQ(physics().spareBodyRecords(), 40u);
  EXPECT_EQ(physics().spareColliderRecords(), 80u);
  physics().reserveRecords(60, 90, 2);  // a bigger pool tops them up
  EXPECT_EQ(physics().spareBodyRecords(), 60u);
  EXPECT_EQ(physics().spareColliderRecords(), 90u);
}

}  // namespace
}  // namespace rs::test
