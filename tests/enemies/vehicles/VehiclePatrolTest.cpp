// Patrol routes: which point a walker makes for first, the order it walks them in, and the
// walker that shadows the player.

#include <string>
#include <vector>

#include "VehicleFixture.h"
#include "enemies/vehicles/FollowTargetPatrol.h"
#include "enemies/vehicles/PatrolMoveController.h"

namespace rs::testing {
namespace {

// Checks how a route chooses a walker's first point, how Advance moves on from there, and how
// walkers behave with and without a usable route. The route helper builds a root with one child
// per point and fills patrolPoints by hand, so the order of the list is the order of the walk.
// Some tests question the route directly; others attach a PatrolMoveController or
// FollowTargetPatrol and run steps.
class Patrols : public VehicleWorld {
 protected:
  PatrolRoute& route(std::initializer_list<Vec3> points, bool pingPong) {
    Entity& root = world.createEntity("Route");
    PatrolRoute& r = root.addComponent<PatrolRoute>();
    r.pingPong = pingPong;
    int i = 0;
    for (const Vec3& p : points) {
      Entity& e = world.createEntity("Point " + std::to_string(i++), &root);
      // The position is set before the PatrolPoint is added, because the point captures it when
      // made.
      e.transform().setPosition(p);
      r.patrolPoints.emplace_back(&e.addComponent<PatrolPoint>());
    }
    return r;
  }
  // A square of side 100: 0 at the origin, then north, east, south.
  PatrolRoute& square(bool pingPong) {
    return route({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}}, pingPong);
  }
};

// The closest point is kept unless the walker has already passed it along the leg to the next one.
// At {100, 0, 95} point 2 is 5 away, but the leg to 3 runs south and the walker is 5 along it, so
// 3 is expected. The last point of a ping-pong route has no next leg and is kept.
TEST_F(Patrols, MakesForTheClosestPointUnlessItLiesBehind) {
  struct Case {
    const char* name;
    bool pingPong;
    Vec3 at;
    int expected;
  };
  const Case cases[] = {
      {"loop, just past point 2 on the way to 3", false, {100, 0, 95}, 3},
      {"loop, just before point 2 on the way from 1", false, {95, 0, 100}, 2},
      {"loop, just past the last point: on to point 0", false, {95, 0, 0}, 0},
      {"ping-pong, just past the last point: the last", true, {95, 0, 0}, 3},
      {"loop, closest is the last, still ahead", false, {100, 0, 5}, 3},
      {"ping-pong, just past point 2", true, {100, 0, 95}, 3},
      {"standing on point 1", false, {0, 0, 100}, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PatrolRoute& r = square(k.pingPong);
    EXPECT_EQ(r.GetClosestPatrolPoint(k.at), k.expected);
    world.destroyImmediate(r.entity());
  }
  Entity& empty = world.createEntity("Empty");
  // A route without points also answers 0, so the result alone does not prove that such a point
  // exists.
  EXPECT_EQ(empty.addComponent<PatrolRoute>().GetClosestPatrolPoint(Vec3(5.0f)), 0);
}

TEST_F(Patrols, PointsRefreshTheirPositionsWhenAsked) {
  PatrolRoute& r = square(false);
  PatrolPoint& p1 = *r.patrolPoints[1];
  EXPECT_EQ(p1.position, Vec3(0, 0, 100));  // captured when made
  p1.transform().setPosition(Vec3(500, 0, 500));
  EXPECT_EQ(p1.position, Vec3(0, 0, 100));
  // With the old position of point 1 the closest would be point 2 at {100, 0, 100}. Getting 1
  // therefore shows that the query refreshes the points before it measures.
  EXPECT_EQ(r.GetClosestPatrolPoint(Vec3(520, 0, 520)), 1);
  EXPECT_EQ(p1.position, Vec3(500, 0, 500));
}

TEST_F(Patrols, WalksTheRouteRoundOrBackAndForth) {
  struct Case {
    bool pingPong;
    std::vector<int> order;
  };
  const Case cases[] = {
      {false, {0, 1, 2, 3, 0, 1, 2}},
      {true, {0, 1, 2, 3, 2, 1, 0, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pingPong ? "ping-pong" : "loop");
    PatrolRoute& r = square(k.pingPong);
    Entity& boat = world.createEntity("Boat");
    // Point 0 is the closest from here and still ahead. It is about 28 away, outside the arrival
    // radius of 12, so the first step records 0 before any advance.
    boat.transform().setPosition(Vec3(-20.0f, 0.0f, -20.0f));
    auto& walker = boat.addComponent<PatrolMoveController>();
    walker.patrolRoute = &r;
    walker.patrolPointRadius = 12.0f;
    walker.moveSpeed = 15.0f;
    walker.angularSpeed = 3.0f;
    std::vector<int> order;
    // The step limit only ends a walk that stalls; the loop normally stops once enough changes of
    // target are recorded.
    for (int i = 0; i < 60 * 200 && order.size() < k.order.size(); ++i) {
      step();
      if (order.empty() || order.back() != walker.nextPatrolPoint) order.push_back(walker.nextPatrolPoint);
    }
    EXPECT_EQ(order, k.order);
    ASSERT_EQ(r.activePatrollers.size(), 1u);
    EXPECT_EQ(r.activePatrollers[0].get(), &boat);  // no parent: the walker itself
    world.destroyImmediate(boat);
    world.destroyImmediate(r.entity());
  }
}

// Advance updates both the index and the direction through its arguments, so the caller carries
// the state from call to call. The second call on the single point checks that it also holds with
// whatever direction the first one left.
TEST_F(Patrols, TheRuleOfTheEndsHoldsOnShortRoutes) {
  // One point: there is no second one to turn back to, so the walker stays with it.
  PatrolRoute& one = route({{0, 0, 10}}, true);
  int next = 0;
  int direction = 1;
  one.Advance(next, direction);
  EXPECT_EQ(next, 0);
  one.Advance(next, direction);
  EXPECT_EQ(next, 0);
  PatrolRoute& two = route({{0, 0, 10}, {0, 0, 20}}, true);
  std::vector<int> order;
  next = 0;
  direction = 1;
  for (int i = 0; i < 5; ++i) {
    two.Advance(next, direction);
    order.push_back(next);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 0, 1, 0, 1}));
}

// Covers a route with no points and no route at all. Sixty steps must give one log line each, and
// the empty route must not register the walker.
TEST_F(Patrols, AWalkerWithoutPointsSaysSoOnceAndStands) {
  Entity& holder = world.createEntity("Empty Route");
  PatrolRoute& empty = holder.addComponent<PatrolRoute>();
  Entity& parent = world.createEntity("Patrol");
  Entity& soldier = world.createEntity("Walker", &parent);
  auto& walker = soldier.addComponent<PatrolMoveController>();
  walker.patrolRoute = &empty;
  Entity& lost = world.createEntity("Lost");
  lost.addComponent<PatrolMoveController>();
  step(60);
  EXPECT_EQ(soldier.transform().position(), Vec3(0.0f));
  EXPECT_EQ(lost.transform().position(), Vec3(0.0f));
  EXPECT_EQ(logged("PatrolMoveController on Walker: route 'Empty Route' has no points"), 1);
  EXPECT_EQ(logged("PatrolMoveController on Lost: no patrol route"), 1);
  EXPECT_TRUE(empty.activePatrollers.empty());
}

TEST_F(Patrols, AParentIsWhatARouteRegisters) {
  PatrolRoute& r = square(false);
  Entity& parent = world.createEntity("Patrol");
  Entity& soldier = world.createEntity("Walker", &parent);
  soldier.addComponent<PatrolMoveController>().patrolRoute = &r;
  step();
  ASSERT_EQ(r.activePatrollers.size(), 1u);
  EXPECT_EQ(r.activePatrollers[0].get(), &parent);
}

// The follower takes over the full position, height included, while its yaw goes at its own rate:
// 50 steps of 0.02 s at 30 degrees a second make 30 degrees.
TEST_F(Patrols, FollowTargetKeepsToThePlayerAndTurnsSlowly) {
  Entity& player = world.createEntity("Player");
  player.transform().setPosition(Vec3(10, 20, 30));
  Entity& follower = world.createEntity("Shadow");
  follower.addComponent<FollowTargetPatrol>().rotateSpeed = 30.0f;
  step(50);  // one second
  EXPECT_EQ(follower.transform().position(), Vec3(10, 20, 30));
  EXPECT_NEAR(follower.transform().eulerAngles().y, 30.0f, 0.1f);
}

}  // namespace
}  // namespace rs::testing
