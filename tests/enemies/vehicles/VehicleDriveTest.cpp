// The drive's steps one at a time, on a car whose wheels are not simulated.

#include <cmath>

#include "VehicleFixture.h"

namespace rs::testing {
namespace {

// Checks a self-driving car's steering, ray sensing, stuck handling and startup through the public
// fields each leaves behind. DriveSteps builds a one-node path and a bare car, then runs one step
// so that the drive has found its node before a test calls ApplySteer, Sensors or LerpToSteerAngle
// directly. The countdown test runs whole steps instead. The DriveSetup tests build their own
// paths and look at what startup collects or reports.
class DriveSteps : public VehicleWorld {
 protected:
  DriveSteps() {
    loop("WP1", {{0.0f, 0.0f, 200.0f}});
    c = car(Vec3(0.0f), "WP1", false);
    step();
  }
  TestCar c;
};

// The expected angle is 70 times the sideways share of the unit direction to the node, taken in
// the car's own frame. For {20, 0, 20} the share is 20 / 28.28 = 0.707, about 49.5 degrees. On the
// node itself the direction has no length, and the result must still be 0.
TEST_F(DriveSteps, SteersInProportionToHowFarTheNodeLiesToTheSide) {
  struct Case {
    const char* name;
    float yaw;  // of the car
    Vec3 node;
    float steer;
  };
  const Case cases[] = {
      {"straight ahead", 0.0f, {0, 0, 30}, 0.0f},
      {"right", 0.0f, {30, 0, 0}, 70.0f},
      {"left", 0.0f, {-30, 0, 0}, -70.0f},
      {"ahead and right", 0.0f, {20, 0, 20}, 70.0f * std::sqrt(0.5f)},
      {"world ahead of a car facing east lies left", 90.0f, {0, 0, 30}, -70.0f},
      {"on the node itself", 0.0f, {0, 0, 0}, 0.0f},
  };
  Entity* node = c.drive->nodes.at(0).get();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c.root->transform().setEulerAngles(Vec3(0.0f, k.yaw, 0.0f));
    node->transform().setPosition(k.node);
    c.drive->ApplySteer();
    EXPECT_NEAR(c.drive->targetSteerAngle, k.steer, 1e-3f);
  }
}

// A hit on the right steers left, so rightSide alone gives -70, and the opposite hit on leftAhead
// brings that back to 0. The angled ray and the centre ray count half, 35. The centre ray steers
// against the x of the normal it meets: -0.3 gives +35.
TEST_F(DriveSteps, SensorsSteerAwayFromWhatTheirRaysMeet) {
  // asin(0.3): a wall turned this far faces the car with a normal whose x is -0.3.
  const float tilt = std::asin(0.3f) * kRadToDeg;
  struct Box {
    Vec3 centre;
    Vec3 size;
    float yaw;
  };
  const Box rightSide{{3.5f, 1, 0.5f}, {1, 2, 2}, 0};
  const Box leftAhead{{-1.2f, 1, 15}, {0.6f, 2, 1}, 0};
  const Box leftAngled{{-4.62f, 1, 9.9f}, {1, 2, 1}, 0};
  const Box centreFacingLeft{{0, 1, 12}, {0.8f, 2, 0.2f}, tilt};
  const Box centreFacingRight{{0, 1, 12}, {0.8f, 2, 0.2f}, -tilt};
  struct Case {
    const char* name;
    std::vector<Box> boxes;
    bool avoiding;
    float steer;
  };
  const Case cases[] = {
      {"nothing near: the path's steering stands", {}, false, 12.0f},
      {"only the right side ray", {rightSide}, true, -70.0f},
      {"right side and front-left cancel, centre misses", {rightSide, leftAhead}, true, 0.0f},
      {"right side and front-left cancel, centre meets a wall", {rightSide, leftAhead, centreFacingLeft}, true, 35.0f},
      {"centre only, normal x -0.3", {centreFacingLeft}, true, 35.0f},
      {"centre only, normal x +0.3", {centreFacingRight}, true, -35.0f},
      {"front-left angled ray only", {leftAngled}, true, 35.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<Entity*> made;
    for (const Box& b : k.boxes) made.push_back(&wall(b.centre, b.size, b.yaw));
    // None of the ray cases ends at 12, so finding it afterwards shows that Sensors left the
    // path's steering alone when nothing was met.
    c.drive->targetSteerAngle = 12.0f;
    c.drive->Sensors();
    EXPECT_EQ(c.drive->avoiding, k.avoiding);
    EXPECT_NEAR(c.drive->targetSteerAngle, k.steer, 1e-3f);
    for (Entity* e : made) world.destroyImmediate(*e);
  }
}

// The countdown runs from 10 s and only while avoiding: 4 s leave 6, the clear 3 s cost nothing,
// and 5.9 s more leave 0.1. The next 0.2 s cross zero, which sets isStuck and refills the
// countdown.
TEST_F(DriveSteps, TenSecondsOfAvoidingInAllMakeItBackUpUntilTheWayIsClear) {
  const float cruise = c.drive->bodyTorqe;
  Entity& block = wall({0, 1, 10}, {6, 2, 1});
  seconds(4.0f);
  EXPECT_TRUE(c.drive->avoiding);
  EXPECT_NEAR(c.drive->countdown, 6.0f, 0.05f);
  block.setActive(false);
  seconds(3.0f);
  EXPECT_FALSE(c.drive->avoiding);
  EXPECT_NEAR(c.drive->countdown, 6.0f, 0.05f);  // not refilled while clear
  block.setActive(true);
  seconds(5.9f);
  EXPECT_FALSE(c.drive->isStuck);
  EXPECT_EQ(c.wheels[0]->motorTorque, cruise);
  seconds(0.2f);
  EXPECT_TRUE(c.drive->isStuck);
  for (WheelCollider* w : c.wheels) EXPECT_EQ(w->motorTorque, -100.0f);
  EXPECT_GT(c.drive->countdown, 9.5f);  // full again for the next time
  seconds(2.0f);
  EXPECT_TRUE(c.drive->isStuck);  // reverses as long as a ray meets something
  block.setActive(false);
  step();
  EXPECT_FALSE(c.drive->isStuck);
  for (WheelCollider* w : c.wheels) EXPECT_EQ(w->motorTorque, cruise);
}

// The step in the constructor steered at a node straight ahead, so the front wheels start from 0
// and one call gives 0 + 0.1 x 50 = 5.
TEST_F(DriveSteps, TurnsTheFrontWheelsTowardTheTargetAngleGradually) {
  c.drive->targetSteerAngle = 50.0f;
  c.drive->LerpToSteerAngle();
  // 0.02 s x 5 of the way there.
  EXPECT_NEAR(c.wheels[0]->steerAngle, 5.0f, 1e-4f);
  EXPECT_NEAR(c.wheels[1]->steerAngle, 5.0f, 1e-4f);
  EXPECT_EQ(c.wheels[2]->steerAngle, 0.0f);
  EXPECT_EQ(c.wheels[3]->steerAngle, 0.0f);
}

class DriveSetup : public VehicleWorld {};

// A parent comes before its children, so Inner sits between the first and second points. Hidden
// drops out together with the active child below it, leaving 4 nodes. The WP4 loop is there to
// show that the tag picks the root.
TEST_F(DriveSetup, TakesTheActiveNodesDepthFirstWithoutTheRoot) {
  Entity& root = loop("WP3", {{0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
  Entity& inner = world.createEntity("Inner", root.children()[0]);
  Entity& hidden = world.createEntity("Hidden", root.children()[1]);
  hidden.setActive(false);
  world.createEntity("Below hidden", &hidden);
  loop("WP4", {{0, 0, 5}});
  TestCar c = car(Vec3(0.0f), "WP3", false);
  step();
  ASSERT_EQ(c.drive->nodes.size(), 4u);
  EXPECT_EQ(c.drive->waypoint.get(), &root);
  EXPECT_EQ(c.drive->nodes[0].get(), root.children()[0]);
  EXPECT_EQ(c.drive->nodes[1].get(), &inner);
  EXPECT_EQ(c.drive->nodes[2].get(), root.children()[1]);
  EXPECT_EQ(c.drive->nodes[3].get(), root.children()[2]);
  EXPECT_EQ(c.drive->FL.get(), c.wheels[0]);
  EXPECT_EQ(c.drive->BR.get(), c.wheels[3]);
  EXPECT_EQ(c.drive->TireRL->name(), "rl_wheel");
  EXPECT_EQ(c.drive->maxTorque, c.drive->bodyTorqe);
  EXPECT_TRUE(c.drive->ready());
}

TEST_F(DriveSetup, AnIncompleteUnitSaysSoOnceAndStaysPut) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"no path root", "No waypoints on Jeep"},
      {"a root without active nodes", "has no active nodes"},
      {"a wheel model missing", "lacks wheel parts rr_wheel"},
      {"a wheel collider missing", "lacks wheel parts FR"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    world.log().clear();
    // The case's name also selects its setup below, so rewording a name in the table changes what
    // is tested.
    const std::string name = k.name;
    if (name != "no path root") {
      Entity& root = loop("WP2", {{0, 0, 30}});
      if (name == "a root without active nodes") root.children()[0]->setActive(false);
    }
    TestCar c = car(Vec3(0.0f), "WP2", false);
    // Parts are removed after the car is built but before its first step, so startup already meets
    // the gap.
    if (name == "a wheel model missing") world.destroyImmediate(*c.root->findChild("rr_wheel"));
    if (name == "a wheel collider missing") world.destroyImmediate(*c.root->findChild("FR"));
    step(30);
    EXPECT_EQ(logged(k.expected), 1) << (world.log().lines().empty() ? "" : world.log().lines()[0]);
    EXPECT_FALSE(c.drive->ready());
    EXPECT_EQ(c.wheels[0]->motorTorque, 0.0f);
    world.clear();
  }
}

}  // namespace
}  // namespace rs::testing
