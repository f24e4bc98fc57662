// Continuous bodies: a bullet at gun speed meets thin walls and triggers it would jump over.

#include "PhysicsFixture.h"

namespace rs::test {
namespace {

using Journal = std::vector<std::string>;

class SweepTest : public PhysicsTest {
 protected:
  // A 1-unit-thin wall across the z axis and a small bullet flying at it from z = 0 along +z,
  // placed so that no step ends with the two overlapping.
  Entity& wall(const std::string& name, float z, bool trigger) {
    Entity& w = entityAt(name, Vec3(0.0f, 0.0f, z));
    box(w, Vec3(10.0f, 10.0f, 1.0f), trigger);
    record(w);
    return w;
  }

  Rigidbody& bullet(float speed, bool continuous) {
    bullet_ = &entityAt("Bullet", Vec3(0.0f, 0.0f, 0.0f));
    sphere(*bullet_, 0.1f);
    record(*bullet_);
    Rigidbody& rb = body(*bullet_, false);
    rb.continuous = continuous;
    rb.setVelocity(Vec3(0.0f, 0.0f, speed));
    return rb;
  }

  Entity* bullet_ = nullptr;
};

TEST_F(SweepTest, FastBulletStopsAtAThinSolidWall) {
  // 6 and 8 units a step; the wall's near face is at z = 9.5.
  for (float speed : {300.0f, 400.0f}) {
    SCOPED_TRACE(speed);
    journal_.clear();
    Entity& w = wall("Wall", 10.0f, false);
    // A target volume behind the wall, where the bullet would have been after the step.
    Entity& behind = entityAt("Behind", Vec3(0.0f, 0.0f, 14.0f));
    box(behind, Vec3(10.0f, 10.0f, 6.0f), true);
    record(behind);
    Rigidbody& rb = bullet(speed, true);
    steps(1);
    EXPECT_TRUE(journal_.empty());
    steps(1);
    EXPECT_EQ(journal_, (Journal{"Wall: enter collision Bullet", "Bullet: enter collision Wall"}));
    const ContactRecorder& hit = *bullet_->getComponent<ContactRecorder>();
    EXPECT_NEAR(hit.lastCollision.normal.z, -1.0f, 1e-3f);  // from the wall towards the bullet
    EXPECT_NEAR(hit.lastCollision.point.z, 9.5f, 1e-2f);
    EXPECT_NEAR(hit.lastCollision.relativeVelocity.z, -speed, 1e-2f);
    EXPECT_NEAR(bullet_->transform().position().z, 9.4f, 1e-2f);  // touching the face
    EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-3f);  // a contact takes the speed into the wall away
    // Bullet carries the contact on from there: no exit straight after, and no second entry.
    journal_.clear();
    steps(3);
    EXPECT_TRUE(journal_.empty()) << ::testing::PrintToString(journal_);
    EXPECT_LT(bullet_->transform().position().z, 9.5f);
    world().destroy(*bullet_);
    world().destroy(w);
    world().destroy(behind);
    steps(1);
  }
}

TEST_F(SweepTest, FastBulletEntersEveryThinTriggerOnItsPathAndExitsTheStepAfter) {
  // Two target volumes crossed in the same step, the later joiner first on the path.
  wall("Far", 11.0f, true);
  wall("Near", 9.0f, true);
  bullet(400.0f, true);
  steps(1);
  EXPECT_TRUE(journal_.empty());
  steps(1);
  EXPECT_EQ(journal_, (Journal{"Far: enter trigger Bullet", "Bullet: enter trigger Far",
                               "Near: enter trigger Bullet", "Bullet: enter trigger Near"}));
  journal_.clear();
  steps(1);
  EXPECT_EQ(journal_, (Journal{"Far: exit trigger Bullet", "Bullet: exit trigger Far",
                               "Near: exit trigger Bullet", "Bullet: exit trigger Near"}));
  EXPECT_NEAR(bullet_->transform().position().z, 24.0f, 1e-3f);  // triggers do not slow it
  journal_.clear();
  steps(5);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(SweepTest, WhatTheSweepMayMeet) {
  // A bullet put away on a layer the target's layer ignores, and one without sweeping, pass
  // clean through; the sweep itself leaves the bullet's own colliders alone.
  struct Case {
    const char* name;
    bool continuous;
    bool layersCollide;
    bool trigger;
  };
  const Case cases[] = {{"not swept, solid", false, true, false},
                        {"not swept, trigger", false, true, true},
                        {"layer ignored, solid", true, false, false},
                        {"layer ignored, trigger", true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal_.clear();
    Entity& w = wall("Wall", 10.0f, c.trigger);
    w.setLayer(3);
    physics().setLayerCollision(0, 3, c.layersCollide);
    bullet(400.0f, c.continuous);
    // A trigger riding on the bullet (its proximity fuse) is part of it, never hit by it.
    Entity& fuse = entityAt("Fuse", Vec3(0.0f), bullet_);
    sphere(fuse, 0.5f, true);
    steps(4);
    EXPECT_TRUE(journal_.empty());
    EXPECT_NEAR(bullet_->transform().position().z, 32.0f, 1e-3f);
    world().destroy(*bullet_);
    world().destroy(w);
    steps(1);
  }
}

TEST_F(SweepTest, ContinuousCrateSlidesAlongTheGroundWithoutSnagging) {
  record(ground());
  Entity& crate = entityAt("Crate", Vec3(0.0f, 0.5f, 0.0f));
  box(crate, Vec3(1.0f));
  record(crate);
  Rigidbody& rb = body(crate);
  rb.continuous = true;
  rb.setVelocity(Vec3(40.0f, 0.0f, 0.0f));  // far enough a step to be swept
  steps(10);
  EXPECT_EQ(journal_, (Journal{"Ground: enter collision Crate", "Crate: enter collision Ground"}));
  EXPECT_GT(crate.transform().position().x, 4.0f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace rs::test
