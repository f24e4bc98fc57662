// The navigation mesh under load.
//
// BuildMap: the mesh of a whole map or of the region a level's surface covers, built from
// the map's own terrain (generated from its seed as the map file says) and, on the Sea maps,
// the sea's solid box. The whole map is 2000 x 2000; a surface that big is built with cells
// of 2000 / 1024 = 1.95 whatever it asks for. Snow has the default land (160 high, no sea):
// the tallest height range of the maps, all of which are 2000 across.
//   build_ms: one build: gathering the triangles, Recast and Detour.
//
// Walkers: 200 movers walk four-point loops on 300 x 300 flat ground between 40 pillars,
// each planning a path at every waypoint. Warm-up 30 s of game time, then frames of 0.02 s.
//   us per iteration: one whole frame (the world's bookkeeping for 200 entities included).
//   allocs_per_frame: heap allocations in the measured frames (the goal is 0; path queries
//   run in the measured frames: about 10 walkers reach a waypoint each second).
//   walking: walkers on their way at the end. A loop corner that falls inside a pillar is
//   skipped with one log line of its walker (log_lines: those and the surface's line).
//
// Release build, 2026-12-24, 2 cores shared with other jobs (a full build ran beside it):
//   case                          build_ms   polygons
//   Sea, whole map (cell 1.95)      775       5136
//   Sea, 400 x 400, cell 0.5        538        254
//   Sea, 400 x 400, cell 1.0        197        252
//   Snow, whole map (cell 1.95)     745      10653
//   Snow, 400 x 400, cell 0.5       382        264
//   200 walkers: 65 us per frame, 0 allocations per frame.
// Nearly all of a build is Recast's own work (the release and debug builds of the game take
// the same time). Before the mesh was built in tiles of 64 cells, the 400-wide region took
// 1.2 to 1.7 s, two thirds of it spent on the surface heights of a few very large polygons.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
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

MapCase snowMap() { return {"Snow", TerrainShape{}, 71, false}; }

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
  for (int i = 0; i < walkers; ++i) {
    const float cx = -110.0f + static_cast<float>((i * 37) % 220);
    const float cz = -110.0f + static_cast<float>((i * 53) % 220);
    const float r = 10.0f + static_cast<float>(i % 5) * 5.0f;
    auto& mover = w.at("Walker" + std::to_string(i), Vec3(cx - r, 0.0f, cz - r)).addComponent<NavMover>();
    mover.speed = 4.0f;
    const Vec3 corners[4] = {{cx - r, 0.0f, cz - r}, {cx + r, 0.0f, cz - r}, {cx + r, 0.0f, cz + r},
                             {cx - r, 0.0f, cz + r}};
    for (const Vec3& c : corners) mover.waypoints.push_back(&w.at("WP", c));
  }
  for (int i = 0; i < 1500; ++i) w.world->runFrame(0.02);  // warm-up: 30 s

  const std::uint64_t before = bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    w.world->runFrame(0.02);
    ++frames;
  }
  bench::reportAllocationsPerFrame(state, before, frames);
  int moving = 0;
  for (Component* c : w.world->components()) {
    if (auto* m = dynamic_cast<NavMover*>(c); m && m->hasPath()) ++moving;
  }
  state.counters["walking"] = moving;
  state.counters["log_lines"] = static_cast<double>(w.world->log().lines().size());
}
BENCHMARK(BM_Walkers)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
