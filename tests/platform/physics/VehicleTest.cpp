// Four-wheeled vehicles driven through their wheel colliders.

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/WheelCollider.h"

namespace rs::test {
namespace {

class VehicleTest : public PhysicsTest {
 protected:
  // A 1200 kg car on the ground, facing +z, wheels on child entities as content builds it.
  Entity& car() {
    ground();
    Entity& body = entityAt("Car", Vec3(0.0f, 1.0f, 0.0f));
    Entity& hull = entityAt("Hull", Vec3(0.0f, 1.2f, 0.0f), &body);
    box(hull, Vec3(1.8f, 0.6f, 4.0f));
    Rigidbody& rb = this->body(body);
    rb.mass = 1200.0f;
    const char* names[] = {"FL", "FR", "BL", "BR"};
    const Vec3 spots[] = {
        {-0.9f, 0.8f, 1.4f}, {0.9f, 0.8f, 1.4f}, {-0.9f, 0.8f, -1.4f}, {0.9f, 0.8f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      Entity& w = entityAt(names[i], spots[i], &body);
      auto& wheel = w.addComponent<WheelCollider>();
      wheel.radius = 0.4f;
      wheel.suspensionDistance = 0.3f;
      wheels_[i] = &wheel;
    }
    return body;
  }

  void forEachWheel(float torque, float steer) {
    for (int i = 0; i < 4; ++i) {
      wheels_[i]->motorTorque = torque;
      if (i < 2) wheels_[i]->steerAngle = steer;
    }
  }

  WheelCollider* wheels_[4] = {};
};

TEST_F(VehicleTest, SettlesOnItsWheelsEvenInsideATrigger) {
  Entity& c = car();
  Entity& zone = entityAt("MissionArea", Vec3(0.0f));
  box(zone, Vec3(20.0f), true);  // the wheels look through it for the ground
  steps(100);
  for (WheelCollider* w : wheels_) EXPECT_TRUE(w->isGrounded());
  EXPECT_NEAR(c.transform().position().x, 0.0f, 0.05f);
  EXPECT_NEAR(c.transform().position().z, 0.0f, 0.05f);
  Vec3 p;
  Quat q;
  wheels_[0]->getWorldPose(p, q);
  EXPECT_NEAR(p.y, 0.4f, 0.1f);  // wheel centre one radius above the ground
}

TEST_F(VehicleTest, MotorTorqueDrivesForward) {
  Entity& c = car();
  steps(50);
  forEachWheel(800.0f, 0.0f);
  steps(150);
  EXPECT_GT(c.transform().position().z, 3.0f);
  EXPECT_NEAR(c.transform().position().x, 0.0f, 0.3f);
  EXPECT_GT(c.getComponent<Rigidbody>()->velocity().z, 1.0f);

  for (WheelCollider* w : wheels_) {
    w->motorTorque = 0.0f;
    w->brakeTorque = 5000.0f;
  }
  steps(250);  // from about 15 m/s
  const Vec3 v = c.getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(v.z, 0.0f, 0.2f) << v.x << " " << v.y;
}

TEST_F(VehicleTest, FollowsItsSteerAngle) {
  for (float steer : {25.0f, -25.0f}) {
    SCOPED_TRACE(steer);
    Entity& c = car();
    steps(50);
    forEachWheel(800.0f, steer);
    steps(100);
    const float yaw = deltaAngle(0.0f, c.transform().eulerAngles().y);
    // Positive steering turns right: the heading swings towards +x.
    EXPECT_GT(yaw * steer, 0.0f);
    EXPECT_GT(c.transform().position().x * steer, 0.5f);
    Vec3 p;
    Quat q;
    wheels_[0]->getWorldPose(p, q);
    // The rolling spins about the wheel's axle, which only the steering turns.
    const Vec3 axle = q * axis::right;
    const float wheelYaw = std::atan2(-axle.z, axle.x) * kRadToDeg;
    EXPECT_NEAR(deltaAngle(yaw, wheelYaw), steer, 10.0f);
    world().clear();
  }
}

TEST_F(VehicleTest, RestsOnItsWheelsOnGroundOfAnySize) {
  // The sea is one box thousands of units wide; its wheels must find it as they find a yard.
  float restHeight = 0.0f;
  struct Case {
    float size;
    Vec3 at;
  };
  for (const Case& k : {Case{200, {0, 1, 0}}, Case{2000, {0, 1, 0}}, Case{12000, {0, 1, 0}},
                        Case{12000, {-150, 1, 560}}, Case{12000, {3000, 1, -2500}}}) {
    SCOPED_TRACE(testing::Message() << k.size << " at " << k.at.x << ", " << k.at.z);
    Entity& sea = entityAt("Sea", Vec3(0.0f, -1.0f, 0.0f));
    box(sea, Vec3(k.size, 2.0f, k.size));
    Entity& c = entityAt("Car", k.at);
    Entity& hull = entityAt("Hull", Vec3(0.0f, 1.2f, 0.0f), &c);
    box(hull, Vec3(1.8f, 0.6f, 4.0f));
    body(c).mass = 1200.0f;
    const char* names[] = {"FL", "FR", "BL", "BR"};
    for (int i = 0; i < 4; ++i) {
      const Vec3 spot(i % 2 ? 0.9f : -0.9f, 0.8f, i < 2 ? 1.4f : -1.4f);
      Entity& w = entityAt(names[i], k.at - Vec3(0, 1, 0) + spot, &c);
      wheels_[i] = &w.addComponent<WheelCollider>();
      wheels_[i]->radius = 0.4f;
    }
    steps(100);
    for (WheelCollider* w : wheels_) EXPECT_TRUE(w->isGrounded());
    if (restHeight == 0.0f) restHeight = c.transform().position().y;
    EXPECT_NEAR(c.transform().position().y, restHeight, 0.01f);
    EXPECT_NEAR(c.transform().position().x, k.at.x, 0.05f);
    world().clear();
  }
}

}  // namespace
}  // namespace rs::test
