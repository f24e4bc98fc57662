// The navigation mesh under load.
//
// BuildMap: the mesh of a whole map or of the region a level's surface covers, built from
// the map's own terrain (generated from its seed as the map file says) and, on Sea, the sea's
// solid box. Every map is 2000 x 2000 with a 129 x 129 height field, so the largest build is
// a whole map; a surface that big is built with cells of 2000 / 1024 = 1.95 whatever it asks
// for. Sea (content/maps/Sea.json, the range's map) is a low island; Snow
// (content/maps/Snow.json) has the default land: open, 160 high, no sea, the most ground.
//   build_ms: one build: gathering the triangles, Recast and Detour.
//   on_mesh, reached: of 64 points on a grid over the region, those on the mesh and those a
//   walker from the middle gets to; the rest are sea or too steep. A mesh cut into pieces
//   shows as reached far below on_mesh.
//
// Walkers: 200 movers walk four-point loops on 300 x 300 flat ground between 40 pillars,
// each planning a path at every waypoint. Warm-up 30 s of game time, then frames of 0.02 s.
//   us per iteration: one whole frame (the world's bookkeeping for 200 entities included).
//   allocs_per_frame: heap allocations in the measured frames (the goal is 0; path queries
//   run in the measured frames: arrivals counts the waypoints reached, each one a new plan).
//   walking: walkers on their way at the end. A loop corner that falls inside a pillar is
//   skipped with one log line of its walker (log_lines: those and the surface's line).
//
// Release build, 2027-01-04, 15 cores shared with other jobs; whole process peak 13 MB:
//   case                          build_ms   polygons   on_mesh   reached
//   Sea, whole map (cell 1.95)      190        435        15        15
//   Sea, 400 x 400, cell 0.5        153        253        64        64
//   Sea, 400 x 400, cell 1.0         43        151        64        64
//   Snow, whole map (cell 1.95)     361       1511        53        50
//   Snow, 400 x 400, cell 0.5        95        237        45        41
//   200 walkers: 35 us per frame, 0 allocations per frame, 886 arrivals in 2000 frames.
// Nearly all of a build is Recast's own work. Cells of 0.98 (a limit of 2048 per side) take
// the whole of Snow to 850 ms for no better reach. Before the mesh was built in tiles of 64
// cells, the 400-wide region took over a second, most of it on the surface heights of a few
// very large polygons.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/CountingAllocator.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/HeightField.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMover.h"
#include "platform/nav/RegisterNav.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/TerrainGenerator.h"

namespace {

using namespace rs;

Registry& benchRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerNav(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

// A world with its physics, torn down in the right order.
struct BenchWorld {
  PhysicsWorld physics;
  std::unique_ptr<World> world = std::make_unique<World>(benchRegistry());
  BenchWorld() { physics.attachTo(*world); }
  ~BenchWorld() { world.reset(); }
  BenchWorld(const BenchWorld&) = delete;
  BenchWorld& operator=(const BenchWorld&) = delete;

  Entity& at(const std::string& name, const Vec3& p) {
    Entity& e = world->createEntity(name);
    e.transform().setPosition(p);
    return e;
  }
  void box(const Vec3& centre, const Vec3& size) {
    at("Box", centre).addComponent<BoxCollider>().size = size;
  }
};

struct MapCase {
  const char* name;
  TerrainShape shape;
  std::uint64_t seed;
  bool sea;
};

MapCase seaMap() {
  TerrainShape shape;
  shape.island = 0.85f;
  shape.height = 70.0f;
  shape.baseHeight = -8.0f;
  shape.featureSize = 420.0f;
  return {"Sea", shape, 11, true};
}

MapCase snowMap() { return {"Snow", TerrainShape{}, 41, false}; }

// Of an 8 x 8 grid of points over the region, those on the mesh and those a path from the
// mesh point nearest the centre reaches: a mesh cut into pieces shows here.
void countReachable(const NavMesh& mesh, const HeightField& field, float side,
                    benchmark::State& state) {
  const Vec3 reach(4.0f, 20.0f, 4.0f);
  auto ground = [&](float x, float z) {
    return Vec3(x, field.sample(x + 1000.0f, z + 1000.0f), z);
  };
  std::optional<NavPoint> centre;
  for (float r = 0.0f; !centre && r < 0.5f * side; r += 10.0f) centre = mesh.nearest(ground(r, r), reach);
  int onMesh = 0;
  int reached = 0;
  NavPath path;
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      const float x = (static_cast<float>(i) + 0.5f) / 8.0f * side - 0.5f * side;
      const float z = (static_cast<float>(j) + 0.5f) / 8.0f * side - 0.5f * side;
      const auto p = mesh.nearest(ground(x, z), reach);
      if (!p) continue;
      ++onMesh;
      // A long way is planned in legs: follow the legs as a walker would.
      NavPoint from = *centre;
      for (int leg = 0; leg < 64; ++leg) {
        const NavPathResult r = mesh.findPath(from, *p, path);
        if (r == NavPathResult::Reached) {
          ++reached;
          break;
        }
        if (r != NavPathResult::Partial) break;
        const auto end = mesh.nearest(path.corners[static_cast<std::size_t>(path.cornerCount - 1)], reach);
        if (!end) break;
        from = *end;
      }
    }
  }
  state.counters["on_mesh"] = onMesh;
  state.counters["reached"] = reached;
}

// args: map (0 Sea, 1 Snow), region side (0: the whole map), cell size in tenths.
void BM_BuildMap(benchmark::State& state) {
  const MapCase map = state.range(0) == 0 ? seaMap() : snowMap();
  const float side = state.range(1) == 0 ? 2000.0f : static_cast<float>(state.range(1));
  BenchWorld w;
  // As the map files place it: the field's corner at (-1000, 0, -1000).
  auto field = std::make_shared<HeightField>(generateHeightField(map.shape, map.seed));
  w.at("Ground", Vec3(-1000.0f, 0.0f, -1000.0f)).addComponent<TerrainCollider>().heightField = field;
  if (map.sea) w.box(Vec3(0.0f, -1.0f, 0.0f), Vec3(12000.0f, 2.0f, 12000.0f));
  auto& surface = w.at("Surface", Vec3(0.0f, 60.0f, 0.0f)).addComponent<NavMeshSurface>();
  surface.size = Vec3(side, 260.0f, side);
  surface.cellSize = static_cast<float>(state.range(2)) / 10.0f;
  w.world->runFrame(0.02);  // the first build, on start
  double ms = 0.0;
  for (auto _ : state) {
    surface.Rebuild();
    ms += surface.buildMilliseconds();
  }
  state.counters["build_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["polygons"] = surface.mesh().polygonCount();
  countReachable(surface.mesh(), *field, side, state);
  state.SetLabel(map.name);
}
BENCHMARK(BM_BuildMap)
    ->Args({0, 0, 5})
    ->Args({0, 400, 5})
    ->Args({0, 400, 10})
    ->Args({1, 0, 5})
    ->Args({1, 400, 5})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_Walkers(benchmark::State& state) {
  const int walkers = static_cast<int>(state.range(0));
  BenchWorld w;
  w.box(Vec3(0.0f, -0.5f, 0.0f), Vec3(300.0f, 1.0f, 300.0f));
  // Pillars on a grid the loops weave between.
  for (int i = 0; i < 40; ++i) {
    const float x = -120.0f + static_cast<float>(i % 8) * 34.0f;
    const float z = -100.0f + static_cast<float>(i / 8) * 50.0f;
    w.box(Vec3(x, 2.0f, z), Vec3(6.0f, 4.0f, 6.0f));
  }
  auto& surface = w.at("Surface", Vec3(0.0f)).addComponent<NavMeshSurface>();
  surface.size = Vec3(300.0f, 40.0f, 300.0f);
  surface.cellSize = 0.5f;
  surface.minHeight = -1.0f;  // dry ground at y = 0
  // Each walker loops round four corners of its own square (20 to 60 across), spread over
  // the field so that the loops cross pillars.
  std::vector<NavMover*> movers;
  for (int i = 0; i < walkers; ++i) {
    const float cx = -110.0f + static_cast<float>((i * 37) % 220);
    const float cz = -110.0f + static_cast<float>((i * 53) % 220);
    const float r = 10.0f + static_cast<float>(i % 5) * 5.0f;
    auto& mover = w.at("Walker" + std::to_string(i), Vec3(cx - r, 0.0f, cz - r)).addComponent<NavMover>();
    mover.speed = 4.0f;
    movers.push_back(&mover);
    const Vec3 corners[4] = {{cx - r, 0.0f, cz - r}, {cx + r, 0.0f, cz - r}, {cx + r, 0.0f, cz + r},
                             {cx - r, 0.0f, cz + r}};
    for (const Vec3& c : corners) mover.waypoints.push_back(&w.at("WP", c));
  }
  for (int i = 0; i < 1500; ++i) w.world->runFrame(0.02);  // warm-up: 30 s

  std::vector<int> lastWaypoint;
  for (const NavMover* m : movers) lastWaypoint.push_back(m->currentWaypoint());
  std::int64_t arrivals = 0;
  const std::uint64_t before = bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    w.world->runFrame(0.02);
    ++frames;
    for (std::size_t i = 0; i < movers.size(); ++i) {
      const int now = movers[i]->currentWaypoint();
      arrivals += now != lastWaypoint[i];
      lastWaypoint[i] = now;
    }
  }
  bench::reportAllocationsPerFrame(state, before, frames);
  int moving = 0;
  for (const NavMover* m : movers) moving += m->hasPath();
  state.counters["walking"] = moving;
  state.counters["arrivals"] = static_cast<double>(arrivals);
  state.counters["log_lines"] = static_cast<double>(w.world->log().lines().size());
}
BENCHMARK(BM_Walkers)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
