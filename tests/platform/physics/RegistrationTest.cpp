// Physics components as content sees them: by name, and copied from templates.

#include "PhysicsFixture.h"

namespace rs::test {
namespace {

// Checks physics components through the ways content reaches them: lookup by name, copying a
// template, attaching physics late and changing parents. The first test uses the registry alone,
// and the others run frames to see the effect in the simulation.
class RegistrationTest : public PhysicsTest {};

TEST_F(RegistrationTest, ContentNamesTheFieldsItSets) {
  struct Case {
    const char* component;
    const char* field;
  };
  const Case cases[] = {{"BoxCollider", "size"},         {"BoxCollider", "isTrigger"},
                        {"SphereCollider", "radius"},    {"SphereCollider", "center"},
                        {"CapsuleCollider", "height"},   {"CapsuleCollider", "direction"},
                        {"MeshCollider", "mesh"},        {"TerrainCollider", "isTrigger"},
                        {"Rigidbody", "mass"},           {"Rigidbody", "isKinematic"},
                        {"Rigidbody", "useGravity"},     {"Rigidbody", "continuous"},
                        {"WheelCollider", "motorTorque"},
                        {"WheelCollider", "steerAngle"}, {"WheelCollider", "brakeTorque"}};
  for (const Case& c : cases) {
    const ComponentClass* cls = world().registry().find(c.component);
    // Stops here when the class is unknown, because the next line reads through the pointer. A
    // missing field only fails its own entry and the loop goes on.
    ASSERT_NE(cls, nullptr) << c.component;
    EXPECT_NE(cls->field(c.field), nullptr) << c.component << "." << c.field;
  }
}

TEST_F(RegistrationTest, CopyOfAProjectileTemplateFliesLikeIt) {
  Entity& shell = entityAt("Shell", Vec3(0.0f, 10.0f, 0.0f));
  sphere(shell, 0.3f, true);
  Rigidbody& rb = body(shell, false);
  rb.mass = 5.0f;
  shell.setActive(false);  // a hidden template
  Entity& copy = world().instantiate(shell);
  copy.setActive(true);
  Rigidbody* copied = copy.getComponent<Rigidbody>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->useGravity);
  EXPECT_EQ(copied->mass, 5.0f);
  EXPECT_EQ(copy.getComponent<SphereCollider>()->radius, 0.3f);
  EXPECT_TRUE(copy.getComponent<SphereCollider>()->isTrigger);
  copied->setVelocity(Vec3(0.0f, 0.0f, 10.0f));
  steps(10);
  // Ten steps of 0.02 s at speed 10 give 2 units. The template stays at 0, so the copy has a body
  // of its own.
  EXPECT_NEAR(copy.transform().position().z, 2.0f, 1e-3f);
  EXPECT_EQ(shell.transform().position().z, 0.0f);
}

// Does without the fixture, whose constructor connects physics before any entity exists.
TEST(AttachTest, PhysicsAttachedAfterLoadingTakesInWhatIsThere) {
  Registry registry;
  registerPhysics(registry);
  // Declared before the world so that it is destroyed after it.
  PhysicsWorld physics;
  World world(registry);
  Entity& ball = world.createEntity("Ball");
  ball.transform().setPosition(Vec3(0.0f, 10.0f, 0.0f));
  ball.addComponent<SphereCollider>();
  ball.addComponent<Rigidbody>();
  Entity& off = world.createEntity("Off");
  off.addComponent<BoxCollider>().setEnabled(false);
  physics.attachTo(world);
  // The disabled box is left out of the count, so only the ball's sphere remains.
  EXPECT_EQ(physics.colliderCount(), 1u);
  EXPECT_EQ(physics.bodyCount(), 1u);
  for (int i = 0; i < 10; ++i) world.runFrame(0.02);
  // Ten frames are 0.2 s, a fall of about 0.2 units at 9.81, so 9.9 leaves a margin.
  EXPECT_LT(ball.transform().position().y, 9.9f);
  world.clear();
}

TEST_F(RegistrationTest, ColliderMovedUnderABodyRidesOnIt) {
  Entity& hull = entityAt("Hull", Vec3(0.0f, 5.0f, 0.0f));
  body(hull, false).setVelocity(Vec3(1.0f, 0.0f, 0.0f));
  Entity& crate = entityAt("Crate", Vec3(0.0f, 5.0f, 3.0f));
  BoxCollider& c = box(crate, Vec3(1.0f));
  steps(1);
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  crate.setParent(&hull);
  // The attachment is read only after a step has followed the change of parent. The collider is
  // never removed or added again, so the new parent alone must bind it to the body and later
  // release it.
  steps(1);
  EXPECT_EQ(c.attachedRigidbody(), hull.getComponent<Rigidbody>());
  crate.setParent(nullptr);
  steps(1);
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace rs::test
