// Cost of one physics step with a crowd of bodies over terrain, and of the aim and ground rays.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/HeightField.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "../core/CountingAllocator.h"

// Counts heap allocations, to show what steady play costs beyond time.
#pragma GCC diagnostic pop

namespace {

using namespace rs;

constexpr float kTerrainSize = 256.0f;

// Rolling hills, 129 x 129 samples over 256 units, and `count` bodies dropped onto them.
struct Scene {
  Registry registry;
  PhysicsWorld physics;
  std::unique_ptr<World> world;
  std::vector<Entity*> bodies;

  explicit Scene(int count) {
    registerPhysics(registry);
    world = std::make_unique<World>(registry);
    world->services().physics = &physics;
    world->setFixedStepper(&physics);
    auto field = std::make_shared<HeightField>();
    field->resolution = 129;
    field->size = kTerrainSize;
    field->heights.resize(129 * 129);
    for (int z = 0; z < 129; ++z) {
      for (int x = 0; x < 129; ++x) {
        field->heights[static_cast<std::size_t>(z * 129 + x)] =
            4.0f * std::sin(static_cast<float>(x) * 0.2f) * std::cos(static_cast<float>(z) * 0.15f);
      }
    }
    Entity& land = world->createEntity("Land");
    land.addComponent<TerrainCollider>().heightField = field;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
      Entity& e = world->createEntity("Body");
      const float x = 8.0f + static_cast<float>(i % side) * (240.0f / static_cast<float>(side));
      const float z = 8.0f + static_cast<float>(i / side) * (240.0f / static_cast<float>(side));
      e.transform().setPosition(Vec3(x, 8.0f + static_cast<float>(i % 7), z));
      if (i % 2 == 0) {
        e.addComponent<SphereCollider>().radius = 0.5f;
      } else {
        e.addComponent<BoxCollider>().size = Vec3(1.0f);
      }
      e.addComponent<Rigidbody>();
      bodies.push_back(&e);
    }
  }
  ~Scene() { world.reset(); }
};

// One step while the bodies fall, land and roll (the scene is rebuilt before they all sleep).
void BM_Step500BodiesOverTerrain(benchmark::State& state) {
  auto scene = std::make_unique<Scene>(500);
  int stepsInScene = 0;
  for (auto _ : state) {
    if (stepsInScene == 100) {
      state.PauseTiming();
      scene = std::make_unique<Scene>(500);
      stepsInScene = 0;
      state.ResumeTiming();
    }
    scene->physics.fixedStep(0.02f);
    ++stepsInScene;
  }
}
BENCHMARK(BM_Step500BodiesOverTerrain)->Unit(benchmark::kMillisecond);

// 10,000 rays of 300 units (aim rays and ground rays) into the same scene.
void BM_TenThousandRays(benchmark::State& state) {
  Scene scene(500);
  for (int i = 0; i < 30; ++i) scene.physics.fixedStep(0.02f);
  std::vector<Vec3> origins;
  std::vector<Vec3> directions;
  for (int i = 0; i < 10000; ++i) {
    const float a = static_cast<float>(i) * 0.618034f;
    origins.emplace_back(std::fmod(a * 97.0f, kTerrainSize), 30.0f,
                         std::fmod(a * 61.0f, kTerrainSize));
    directions.push_back(i % 2 == 0 ? Vec3(0.0f, -1.0f, 0.0f)
                                    : glm::normalize(Vec3(std::cos(a), -0.2f, std::sin(a))));
  }
  for (auto _ : state) {
    int hits = 0;
    for (int i = 0; i < 10000; ++i) {
      hits += scene.physics.raycast(origins[static_cast<std::size_t>(i)],
                                    directions[static_cast<std::size_t>(i)], 300.0f, 1)
                  ? 1
                  : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_TenThousandRays)->Unit(benchmark::kMillisecond);

// Steady play: a pool of ten shells, one fired every fifth step through a row of target
// triggers, each put away again when the next one needs its slot. Reports heap allocations
// per step once the pool has cycled.
void BM_PooledShotsSteadyPlay(benchmark::State& state) {
  Scene scene(0);
  for (int i = 0; i < 20; ++i) {
    Entity& target = scene.world->createEntity("Target");
    target.transform().setPosition(Vec3(0.0f, 20.0f, 10.0f + 5.0f * static_cast<float>(i)));
    auto& box = target.addComponent<BoxCollider>();
    box.size = Vec3(3.0f);
    box.isTrigger = true;
  }
  std::vector<Entity*> pool;
  for (int i = 0; i < 10; ++i) {
    Entity& shell = scene.world->createEntity("Shell");
    auto& sphere = shell.addComponent<SphereCollider>();
    sphere.radius = 0.3f;
    sphere.isTrigger = true;
    shell.addComponent<Rigidbody>().useGravity = false;
    shell.setActive(false);
    pool.push_back(&shell);
  }
  int stepIndex = 0;
  std::size_t next = 0;
  auto stepOnce = [&] {
    if (stepIndex % 5 == 0) {
      Entity& shell = *pool[next];
      next = (next + 1) % pool.size();
      shell.setActive(false);
      shell.transform().setPosition(Vec3(0.0f, 20.0f, 0.0f));
      shell.setActive(true);
      shell.getComponent<Rigidbody>()->setVelocity(Vec3(0.0f, 0.0f, 100.0f));
    }
    scene.physics.fixedStep(0.02f);
    ++stepIndex;
  };
  for (int i = 0; i < 200; ++i) stepOnce();  // the pool cycles and every buffer has grown
  const long before = static_cast<long>(rs::bench::allocationCount());
  long steps = 0;
  for (auto _ : state) {
    stepOnce();
    ++steps;
  }
  state.counters["allocations_per_step"] =
      static_cast<double>(static_cast<long>(rs::bench::allocationCount()) - before) / static_cast<double>(steps);
}
BENCHMARK(BM_PooledShotsSteadyPlay)->Unit(benchmark::kMicrosecond);

// 200 swept bullets at 400 units a second through rows of thin target triggers, up to a thin
// solid wall that stops them; each is fired again from the start once stopped (or past the
// wall, when not swept). Argument 0 runs the same bullets unswept, for the cost of the sweep
// alone. Reports heap allocations per step as well.
void BM_Step200SweptBullets(benchmark::State& state) {
  Scene scene(0);
  for (int row = 0; row < 8; ++row) {
    Entity& gate = scene.world->createEntity("Gate");
    gate.transform().setPosition(Vec3(0.0f, 20.0f, 15.0f + 10.0f * static_cast<float>(row)));
    auto& box = gate.addComponent<BoxCollider>();
    box.size = Vec3(60.0f, 60.0f, 1.0f);
    box.isTrigger = true;
  }
  Entity& wall = scene.world->createEntity("Wall");
  wall.transform().setPosition(Vec3(0.0f, 20.0f, 100.0f));
  wall.addComponent<BoxCollider>().size = Vec3(60.0f, 60.0f, 1.0f);
  std::vector<Rigidbody*> bullets;
  for (int i = 0; i < 200; ++i) {
    Entity& b = scene.world->createEntity("Bullet");
    b.addComponent<SphereCollider>().radius = 0.1f;
    auto& rb = b.addComponent<Rigidbody>();
    rb.useGravity = false;
    rb.continuous = state.range(0) != 0;
    bullets.push_back(&rb);
  }
  auto fire = [](Rigidbody& rb, int i) {
    const float x = static_cast<float>(i % 20) * 2.5f - 25.0f;
    const float y = 20.0f + static_cast<float>(i / 20) * 2.5f - 12.5f;
    rb.entity().transform().setPosition(Vec3(x, y, -static_cast<float>(i % 13)));
    rb.setVelocity(Vec3(0.0f, 0.0f, 400.0f));
  };
  for (int i = 0; i < 200; ++i) fire(*bullets[static_cast<std::size_t>(i)], i);
  auto stepOnce = [&] {
    scene.physics.fixedStep(0.02f);
    for (int i = 0; i < 200; ++i) {
      Rigidbody& rb = *bullets[static_cast<std::size_t>(i)];
      if (rb.velocity().z < 1.0f || rb.entity().transform().position().z > 110.0f) fire(rb, i);
    }
  };
  for (int i = 0; i < 100; ++i) stepOnce();
  const long before = static_cast<long>(rs::bench::allocationCount());
  long steps = 0;
  for (auto _ : state) {
    stepOnce();
    ++steps;
  }
  state.counters["allocations_per_step"] =
      static_cast<double>(static_cast<long>(rs::bench::allocationCount()) - before) / static_cast<double>(steps);
}
BENCHMARK(BM_Step200SweptBullets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
