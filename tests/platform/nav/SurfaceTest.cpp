// Building the mesh: from terrain and static scenery, dry land only, and what keeps a walker
// off its way and what does not.

#include <algorithm>
#include <cmath>
#include <memory>

#include "NavFixture.h"

namespace rs::test {
namespace {

// Checks what a NavMeshSurface builds from terrain and colliders, by asking the mesh for paths, by
// walking a NavMover over it and by reading the log. A test lays out ground and scenery, adds a
// surface, adjusts its settings and then runs a frame, after which the mesh is ready; scenery and
// settings therefore have to be in place before that frame. Tests that loop over cases clear the
// world first, so the walls and ground of one case cannot affect the next.
class SurfaceTest : public NavTest {
 protected:
  // A straight path has two corners, its ends; a detour has more.
  int cornersFrom(const NavMeshSurface& s, const Vec3& from, const Vec3& to) {
    // An end farther than kReach from the mesh has no nearest point and gives -1, as does any
    // result but Reached. No real path has a negative corner count, so -1 cannot be mistaken for
    // one.
    const auto a = s.mesh().nearest(from, NavMover::kReach);
    const auto b = s.mesh().nearest(to, NavMover::kReach);
    if (!a || !b) return -1;
    NavPath path;
    if (s.mesh().findPath(*a, *b, path) != NavPathResult::Reached) return -1;
    return path.cornerCount;
  }
};

TEST_F(SurfaceTest, TerrainAboveTheWaterIsWalkedOnAtItsHeight) {
  // A shore rising 1 in 4 toward +x; world height (x + 10) / 4, so the water line is x = -10.
  auto field = std::make_shared<HeightField>();
  field->resolution = 41;
  field->size = 40.0f;
  for (int z = 0; z < 41; ++z) {
    // Samples are 1 apart and the entity stands at x = -20, so sample 0 is at world x = -20 with
    // height -2.5, sample 10 at -10 with height 0, and sample 40 at 20 with height 7.5.
    for (int x = 0; x < 41; ++x) field->heights.push_back(static_cast<float>(x - 10) * 0.25f);
  }
  Entity& land = entityAt("Ground", Vec3(-20.0f, 0.0f, -20.0f));
  land.addComponent<TerrainCollider>().heightField = field;
  NavMeshSurface& s = surface(Vec3(0.0f), Vec3(40.0f, 40.0f, 40.0f));
  // Ground below 0.5 is left out, which puts the mesh's edge at x = -8. The refused goal at -15
  // lies well beyond it, at height -1.25, while the goal at -5 has height 1.25.
  s.minHeight = 0.5f;
  auto heightAt = [](float x) { return (x + 10.0f) * 0.25f; };

  NavMover& walker = mover(Vec3(10.0f, heightAt(10.0f), 0.0f));
  frames(1);
  EXPECT_FALSE(walker.setDestination(Vec3(-15.0f, heightAt(-15.0f), 0.0f)));  // under water
  EXPECT_EQ(logLines("destination is off the navigation mesh"), 1);

  const Vec3 goal(-5.0f, heightAt(-5.0f), 5.0f);
  ASSERT_TRUE(walker.setDestination(goal));
  // The way is about 16 long, a little over 3 s at speed 5; 300 frames are 6 s, so a walker that
  // gets stuck ends the loop and fails the distance check.
  for (int i = 0; i < 300 && walker.hasPath(); ++i) {
    frames(1);
    const Vec3 p = walker.transform().position();
    EXPECT_NEAR(p.y, heightAt(p.x), 0.2f) << "at x " << p.x;
  }
  EXPECT_LE(flatDistance(walker.transform().position(), goal), 0.35f);
}

TEST_F(SurfaceTest, HillsidesUpToTheSlopeLimitAreWalkedAtAnyCellSize) {
  struct Case {
    float cellSize;
    float slope;  // degrees
    bool walkable;
  };
  // Coarse cells are what a whole map is built with.
  const Case cases[] = {{0.25f, 30.0f, true},  {2.0f, 30.0f, true},  {2.0f, 35.0f, true},
                        {0.25f, 60.0f, false}, {2.0f, 60.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cellSize << ", slope " << c.slope);
    world().clear();
    // Flat to x = -10, then a ramp up to a plateau 8 high.
    const float rise = std::tan(glm::radians(c.slope));
    auto field = std::make_shared<HeightField>();
    field->resolution = 81;
    field->size = 40.0f;
    for (int z = 0; z < 81; ++z) {
      for (int x = 0; x < 81; ++x) {
        const float worldX = static_cast<float>(x) * 0.5f - 20.0f;
        // The clamp makes the flat, the ramp and the plateau in one go. At 30 degrees the ramp
        // reaches 8 near x = 3.9, at 60 degrees near -5.4, so the far end at x = 15 is on the
        // plateau for each slope.
        field->heights.push_back(std::clamp((worldX + 10.0f) * rise, 0.0f, 8.0f));
      }
    }
    entityAt("Ground", Vec3(-20.0f, 0.0f, -20.0f)).addComponent<TerrainCollider>().heightField =
        field;
    NavMeshSurface& s = surface(Vec3(0.0f), Vec3(40.0f, 40.0f, 40.0f));
    s.cellSize = c.cellSize;
    frames(1);
    const int corners = cornersFrom(s, Vec3(-15.0f, 0.0f, 0.0f), Vec3(15.0f, 8.0f, 0.0f));
    // A found path has at least its two ends as corners, and a ramp too steep to be mesh leaves
    // the plateau cut off, which gives -1.
    EXPECT_EQ(corners > 0, c.walkable) << corners;
  }
}

TEST_F(SurfaceTest, OnlyStaticSolidSceneryStandsInTheWay) {
  enum class Wall { Static, Kinematic, Trigger, Dynamic, OnTheWalker };
  struct Case {
    const char* name;
    Wall wall;
    bool detour;
  };
  const Case cases[] = {
      {"static box", Wall::Static, true},
      {"kinematic body", Wall::Kinematic, true},
      {"trigger", Wall::Trigger, false},
      {"dynamic body", Wall::Dynamic, false},
      {"a walker's own body", Wall::OnTheWalker, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().clear();
    ground();
    BoxCollider& wall = box("Wall", Vec3(0.0f, 2.0f, 0.0f), Vec3(16.0f, 4.0f, 1.0f));
    Entity& e = wall.entity();
    switch (c.wall) {
      case Wall::Static:
        break;
      case Wall::Kinematic:
        e.addComponent<Rigidbody>().isKinematic = true;
        break;
      case Wall::Trigger:
        wall.isTrigger = true;
        break;
      case Wall::Dynamic:
        // Without gravity the wall stays across the straight line, so a path of two corners means
        // it was ignored, not that it had fallen away.
        e.addComponent<Rigidbody>().useGravity = false;
        break;
      case Wall::OnTheWalker:
        e.addComponent<NavMover>();
        break;
    }
    NavMeshSurface& s = surface();
    frames(1);
    const int corners = cornersFrom(s, Vec3(0.0f, 0.0f, -10.0f), Vec3(0.0f, 0.0f, 10.0f));
    if (c.detour) {
      // The ground reaches far past the wall's ends at x = -8 and 8, so a way round exists. A
      // result of -1 fails both this check and the one for a straight path.
      EXPECT_GT(corners, 2);
    } else {
      EXPECT_EQ(corners, 2);
    }
  }
}

TEST_F(SurfaceTest, BuildReportsItsSizeOrWhyThereIsNoMesh) {
  ground();
  NavMeshSurface& good = surface();
  frames(1);
  EXPECT_TRUE(good.built());
  EXPECT_GT(good.mesh().polygonCount(), 0);
  EXPECT_EQ(logLines("NavMeshSurface on Surface: " + std::to_string(good.mesh().polygonCount()) +
                     " polygons in"),
            1);

  // Above nothing at all.
  surface(Vec3(500.0f, 0.0f, 0.0f), Vec3(50.0f)).entity().setName("Empty");
  // A region too big for its cells builds with coarser ones and says so.
  NavMeshSurface& wide = surface(Vec3(0.0f), Vec3(3000.0f, 40.0f, 3000.0f));
  // The helper calls its entities Surface, so the new ones are renamed before the frame that
  // builds them; otherwise their log lines could not be told apart.
  wide.entity().setName("Wide");
  frames(1);
  EXPECT_EQ(logLines("NavMeshSurface on Empty: no mesh: no ground or scenery inside its bounds"), 1);
  EXPECT_EQ(logLines("NavMeshSurface on Wide:"), 1);
  EXPECT_EQ(logLines("the region is too big for 0.25"), 1);
  // The coarser cells still have to catch the ground, a 100 by 100 patch in the middle of a region
  // 3000 across.
  EXPECT_GT(wide.mesh().polygonCount(), 0);
}

}  // namespace
}  // namespace rs::test
