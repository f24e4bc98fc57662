// Walkers on the mesh: round a wall, pausing and going on, routes of waypoints, and what a
// walker does when there is nowhere to walk.

#include <cmath>
#include <vector>

#include "NavFixture.h"

namespace rs::test {
namespace {

class MoverTest : public NavTest {};

// A wall across the way from (0, 0, -10) to (0, 0, 10): x in [-8, 8], z in [-0.5, 0.5].
constexpr float kWallHalfWidth = 8.0f;
constexpr float kWallHalfDepth = 0.5f;

TEST_F(MoverTest, WalksRoundAWallAndArrives) {
  ground();
  box("Wall", Vec3(0.0f, 2.0f, 0.0f), Vec3(2.0f * kWallHalfWidth, 4.0f, 2.0f * kWallHalfDepth));
  surface();
  NavMover& walker = mover(Vec3(0.0f, 0.0f, -10.0f));
  frames(1);
  const Vec3 goal(0.0f, 0.0f, 10.0f);
  ASSERT_TRUE(walker.setDestination(goal));

  Transform& t = walker.transform();
  Vec3 last = t.position();
  Quat lastTurn = t.rotation();
  float walked = 0.0f;
  for (int i = 0; i < 1500 && walker.hasPath(); ++i) {
    frames(1);
    const Vec3 p = t.position();
    // Never inside the wall, nor through it between two frames (a step is 0.1 long).
    EXPECT_FALSE(std::abs(p.x) < kWallHalfWidth && std::abs(p.z) < kWallHalfDepth) << i;
    EXPECT_NEAR(p.y, 0.0f, 0.2f) << "keeps to the ground, frame " << i;
    EXPECT_LE(angle(lastTurn, t.rotation()), 360.0f * static_cast<float>(kFrame) + 0.5f);
    walked += flatDistance(p, last);
    last = p;
    lastTurn = t.rotation();
  }
  EXPECT_FALSE(walker.hasPath());
  EXPECT_LE(flatDistance(t.position(), goal), walker.stoppingDistance + 0.05f);
  // Round the end of the wall: clearly longer than the 20 straight through.
  EXPECT_GT(walked, 2.0f * std::hypot(kWallHalfWidth, 10.0f) - 1.0f);
  EXPECT_EQ(logLines("NavMover"), 0);
  EXPECT_EQ(logLines("NavMeshSurface on Surface:"), 1);
}

TEST_F(MoverTest, AWallBuiltOnItsWayIsWalkedRoundAfterARebuild) {
  ground();
  NavMeshSurface& s = surface();
  NavMover& walker = mover(Vec3(0.0f, 0.0f, -20.0f));
  ASSERT_TRUE(walker.setDestination(Vec3(0.0f, 0.0f, 20.0f)));
  seconds(1.0f);
  box("Wall", Vec3(0.0f, 2.0f, 0.0f), Vec3(2.0f * kWallHalfWidth, 4.0f, 2.0f * kWallHalfDepth));
  s.Rebuild();
  for (int i = 0; i < 1500 && walker.hasPath(); ++i) {
    frames(1);
    const Vec3 p = walker.transform().position();
    ASSERT_FALSE(std::abs(p.x) < kWallHalfWidth && std::abs(p.z) < kWallHalfDepth) << i;
  }
  EXPECT_LE(flatDistance(walker.transform().position(), Vec3(0.0f, 0.0f, 20.0f)), 0.35f);
}

TEST_F(MoverTest, PauseStandsItStillThenItGoesOn) {
  ground();
  surface();
  NavMover& walker = mover(Vec3(-30.0f, 0.0f, 0.0f));
  // Sent before anything has started: the surface builds when first asked.
  ASSERT_TRUE(walker.setDestination(Vec3(30.0f, 0.0f, 0.0f)));
  frames(1);
  seconds(1.0f);
  const float before = walker.transform().position().x;
  EXPECT_NEAR(before, -24.9f, 0.3f);
  EXPECT_EQ(logLines("polygons in"), 1);

  walker.pause(2.0f);
  seconds(1.9f);
  EXPECT_TRUE(walker.isPaused());
  EXPECT_FLOAT_EQ(walker.transform().position().x, before);
  seconds(1.1f);  // 1 s past the pause's end
  EXPECT_FALSE(walker.isPaused());
  EXPECT_NEAR(walker.transform().position().x, before + 5.0f, 0.3f);
  EXPECT_TRUE(walker.hasPath());  // same way, same goal

  walker.pause(120.0f);
  seconds(1.0f);
  const float held = walker.transform().position().x;
  walker.resume();
  EXPECT_FALSE(walker.isPaused());
  seconds(1.0f);
  EXPECT_NEAR(walker.transform().position().x, held + 5.0f, 0.3f);
}

TEST_F(MoverTest, RouteOfWaypointsLoopsOrEndsAtTheLast) {
  for (const bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "loop" : "no loop");
    world().clear();
    ground();
    surface();
    const std::vector<Vec3> points{{10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 10.0f}};
    NavMover& walker = mover(Vec3(0.0f));
    walker.loop = loop;
    for (std::size_t i = 0; i < points.size(); ++i) {
      walker.waypoints.push_back(&entityAt("WP" + std::to_string(i), points[i]));
    }
    // The order it makes for the waypoints, one entry per change.
    std::vector<int> visits{0};
    for (int i = 0; i < 1000; ++i) {
      frames(1);
      if (walker.currentWaypoint() != visits.back()) visits.push_back(walker.currentWaypoint());
    }
    // 20 s at 5 per second cover the 34-long loop nearly three times.
    if (loop) {
      ASSERT_GE(visits.size(), 7u);
      EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 7),
                (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
      EXPECT_TRUE(walker.hasPath());
    } else {
      EXPECT_EQ(visits, (std::vector<int>{0, 1, 2}));
      EXPECT_FALSE(walker.hasPath());
      EXPECT_LE(flatDistance(walker.transform().position(), points[2]), 0.35f);
    }
  }
}

TEST_F(MoverTest, AWaypointItCannotReachIsSkippedWithOneLogLine) {
  ground();
  // The middle waypoint stands on a raised block with no way up.
  box("Block", Vec3(30.0f, 2.5f, 30.0f), Vec3(12.0f, 5.0f, 12.0f));
  surface();
  NavMover& walker = mover(Vec3(0.0f));
  walker.waypoints = {&entityAt("WP0", Vec3(10.0f, 0.0f, 0.0f)),
                      &entityAt("WP1", Vec3(30.0f, 5.0f, 30.0f)),
                      &entityAt("WP2", Vec3(0.0f, 0.0f, 10.0f))};
  std::vector<int> visits{0};
  for (int i = 0; i < 1000; ++i) {
    frames(1);
    if (walker.currentWaypoint() != visits.back()) visits.push_back(walker.currentWaypoint());
  }
  ASSERT_GE(visits.size(), 4u);
  EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 4), (std::vector<int>{0, 2, 0, 2}));
  EXPECT_EQ(logLines("NavMover on Walker: no path on the mesh reaches"), 1);
  EXPECT_TRUE(walker.hasPath());
}

TEST_F(MoverTest, NowhereToGoLogsOnceAndStands) {
  ground();
  // A raised block with no way up: its top is mesh, but not one joined to the ground's.
  box("Block", Vec3(30.0f, 2.5f, 30.0f), Vec3(12.0f, 5.0f, 12.0f));
  surface();
  NavMover& walker = mover(Vec3(0.0f));
  frames(1);

  struct Case {
    const char* name;
    Vec3 goal;
    const char* line;
  };
  const Case cases[] = {
      {"on the block", Vec3(30.0f, 5.0f, 30.0f), "no path on the mesh reaches"},
      {"far off the mesh", Vec3(0.0f, 0.0f, 300.0f), "destination is off the navigation mesh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(walker.setDestination(c.goal));
    frames(50);
    EXPECT_EQ(logLines(c.line), 1);
    EXPECT_EQ(logLines("NavMover on Walker:"), static_cast<int>(&c - cases) + 1);
    EXPECT_FALSE(walker.hasPath());
    EXPECT_EQ(walker.transform().position(), Vec3(0.0f));
  }
  // A good order afterwards still walks.
  EXPECT_TRUE(walker.setDestination(Vec3(5.0f, 0.0f, 0.0f)));
}

TEST_F(MoverTest, NoSurfaceOrStartOffTheMeshLogsOnceAndStands) {
  ground();
  NavMover& lost = mover(Vec3(1.0f, 0.0f, 1.0f), "Lost");
  lost.waypoints.push_back(&entityAt("WP", Vec3(10.0f, 0.0f, 0.0f)));
  NavMover& sent = mover(Vec3(-1.0f, 0.0f, 1.0f), "Sent");
  seconds(3.0f);
  EXPECT_FALSE(sent.setDestination(Vec3(5.0f, 0.0f, 0.0f)));
  EXPECT_EQ(logLines("NavMover on Lost: there is no NavMeshSurface in the level"), 1);
  EXPECT_EQ(logLines("NavMover on Sent: there is no NavMeshSurface in the level"), 1);
  EXPECT_EQ(lost.transform().position(), Vec3(1.0f, 0.0f, 1.0f));

  // High above the ground: too far from the mesh to stand on it.
  surface();
  NavMover& flying = mover(Vec3(0.0f, 30.0f, 0.0f), "Flying");
  seconds(1.0f);
  EXPECT_FALSE(flying.setDestination(Vec3(5.0f, 0.0f, 0.0f)));
  EXPECT_EQ(logLines("NavMover on Flying: it stands off the navigation mesh"), 1);
  EXPECT_EQ(flying.transform().position(), Vec3(0.0f, 30.0f, 0.0f));
  // The one without a surface finds the new one and takes up its route.
  seconds(3.0f);
  EXPECT_LT(flatDistance(lost.transform().position(), Vec3(10.0f, 0.0f, 0.0f)), 0.5f);
}

}  // namespace
}  // namespace rs::test
