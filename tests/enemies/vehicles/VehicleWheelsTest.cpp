// Cars on real wheels: round a waypoint loop over rolling ground, and out of a dead end.

#include <algorithm>
#include <vector>

#include "VehicleFixture.h"

namespace rs::testing {
namespace {

class Wheels : public VehicleWorld {};

TEST_F(Wheels, DrivesRoundItsLoopOverRollingGround) {
  hills(2.0f);
  loop("WP1", {{0, 2, 50}, {50, 2, 50}, {50, 2, 0}, {0, 2, 0}});
  TestCar c = car(Vec3(0.0f, 4.0f, 5.0f));
  std::vector<int> visited{0};
  bool upright = true;
  for (int i = 0; i < 60 * 50 && visited.size() < 6; ++i) {
    step();
    if (c.drive->currentNode != visited.back()) visited.push_back(c.drive->currentNode);
    upright = upright && c.root->transform().up().y > 0.5f;
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_GT(glm::length(c.body->velocity()), 3.0f);  // under way, not creeping
  EXPECT_TRUE(upright);
  int grounded = 0;
  for (WheelCollider* w : c.wheels) grounded += w->isGrounded();
  EXPECT_GE(grounded, 3);
  // The wheel models ride where the wheels are.
  Vec3 p;
  Quat q;
  c.wheels[0]->getWorldPose(p, q);
  EXPECT_LT(glm::length(c.drive->TireFL->transform().position() - p), 1e-3f);
}

TEST_F(Wheels, BacksOutOfADeadEndOnceItHasAvoidedTooLong) {
  Entity& ground = wall({0, -0.5f, 0}, {300, 1, 300});
  ground.setTag("G");
  // A pocket: walls on both sides and one across the end, the path beyond it. With both side
  // rays meeting a wall the drive steers right, into the wall, and grinds there.
  wall({-3.5f, 1.5f, 20}, {1, 3, 30});
  wall({3.5f, 1.5f, 20}, {1, 3, 30});
  wall({0, 1.5f, 36}, {8, 3, 1});
  loop("WP1", {{0, 0, 120}});
  TestCar c = car(Vec3(0.0f, 1.0f, 10.0f));
  double stuckAt = -1.0;
  double clearAt = -1.0;
  float stuckZ = 0.0f;
  float backedTo = 1e9f;
  for (int i = 0; i < 60 * 40 && clearAt < 0.0; ++i) {
    step();
    const float z = c.root->transform().position().z;
    if (stuckAt < 0.0) {
      ASSERT_TRUE(c.drive->avoiding);
      if (c.drive->isStuck) {
        stuckAt = world.time().time();
        stuckZ = z;
      }
    } else if (c.drive->isStuck) {
      backedTo = std::min(backedTo, z);
      for (WheelCollider* w : c.wheels) ASSERT_EQ(w->motorTorque, -100.0f);
    } else {
      clearAt = world.time().time();
    }
  }
  EXPECT_NEAR(stuckAt, 10.0, 0.05);  // ten seconds of avoiding first
  ASSERT_GT(clearAt, stuckAt);
  EXPECT_LT(backedTo, stuckZ - 10.0f);  // reversed out of the pocket
  // It leaves the stuck state at the first step no ray meets anything, and drives on.
  EXPECT_FALSE(c.drive->avoiding);
  for (WheelCollider* w : c.wheels) EXPECT_EQ(w->motorTorque, c.drive->bodyTorqe);
}

}  // namespace
}  // namespace rs::testing
