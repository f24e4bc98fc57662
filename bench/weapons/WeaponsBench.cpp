// The weapons' steady costs: many guns scanning for targets on their cadence, and a crowd of
// pooled bullets in flight hitting target triggers and returning to their pools. Reports the
// cost per frame and the heap allocations per steady frame (the goal is 0 while firing).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/CountingAllocator.h"
#include "WeaponsRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "weapons/B_R_Remove.h"
#include "weapons/automatiMg.h"

namespace {

using namespace rs;

constexpr double kFrame = 0.02;  // one physics step per frame

// Counts what enters a target's trigger, as a target's health would.
class HitCounter : public Component {
 public:
  int hits = 0;
  void onTriggerEnter(Collider& /*other*/) override { ++hits; }
};

Registry& benchRegistry() {
  return bench::weaponsRegistry([](Registry& registry) { registry.add<HitCounter>("HitCounter"); });
}

struct Scene {
  PhysicsWorld physics;
  std::unique_ptr<World> world;

  Scene() : world(std::make_unique<World>(benchRegistry())) {
    world->services().physics = &physics;
    world->setFixedStepper(&physics);
  }
  ~Scene() { world->clear(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world->runFrame(kFrame);
  }
};

// 500 guns over a field of 300 enemies and 300 other tagged entities; each scans on its own
// cadence (once every 16 frames, first counts spread at random).
void BM_ScanningGuns(benchmark::State& state) {
  Scene scene;
  World& world = *scene.world;
  for (int i = 0; i < 600; ++i) {
    Entity& e = world.createEntity("Tagged " + std::to_string(i));
    e.setTag(i % 2 == 0 ? "E" : "G");
    e.transform().setPosition(Vec3(float(i % 30) * 4.0f, 0.0f, float(i / 30) * 4.0f));
  }
  Entity& aim = world.createEntity("Aim Point");
  aim.transform().setPosition(Vec3(60.0f, 0.0f, 500.0f));
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    Entity& e = world.createEntity("Gun " + std::to_string(i));
    e.transform().setPosition(Vec3(float(i % 25) * 5.0f, 2.0f, float(i / 25) * 4.0f));
    e.addComponent<automatiMg>().F_direction = &aim;
  }
  scene.frames(120);  // starts, and every buffer grown to the scene's count

  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    scene.frames(1);
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
}
BENCHMARK(BM_ScanningGuns)->Arg(500)->Unit(benchmark::kMicrosecond);

// Ten guns with pools of 20 firing as fast as a copy comes back at a row of target triggers
// with a water wall behind them: about 200 bullets in flight, each passing a trigger, then
// splashing and returning to its pool.
void BM_PooledBulletsHittingTargets(benchmark::State& state) {
  Scene scene;
  World& world = *scene.world;
  auto data = std::make_shared<B_R_Sobject>();
  data->Speed = 40;  // 80 units per second
  data->Megsize = 100000;
  data->Reload_time = 1.0f;

  Entity& shot = world.createEntity("Bullet");
  shot.setTag("A");
  auto& body = shot.addComponent<Rigidbody>();
  body.useGravity = false;
  auto& sphere = shot.addComponent<SphereCollider>();
  sphere.radius = 0.2f;
  auto& remove = shot.addComponent<B_R_Remove>();
  remove.Rdbody = &body;
  remove.coll = &sphere;
  remove.T1 = "E";
  remove.orgradious = 0.2f;
  remove.redious = 0.2f;
  remove.waittime = 0.05f;
  remove.water = &world.createEntity("Splash", &shot);
  remove.water->setActive(false);
  shot.setActive(false);

  Entity& water = world.createEntity("Water Wall");
  water.setTag("W");
  water.transform().setPosition(Vec3(20.0f, 0.0f, 70.0f));
  water.addComponent<BoxCollider>().size = Vec3(80.0f, 20.0f, 1.0f);
  std::vector<HitCounter*> targets;
  for (int i = 0; i < 10; ++i) {
    Entity& target = world.createEntity("Target " + std::to_string(i));
    target.setTag("E");
    target.transform().setPosition(Vec3(float(i) * 4.0f, 0.0f, 50.0f));
    auto& volume = target.addComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(3.0f, 3.0f, 3.0f);
    targets.push_back(&target.addComponent<HitCounter>());
  }
  for (int i = 0; i < 10; ++i) {
    Entity& aim = world.createEntity("Aim " + std::to_string(i));
    aim.transform().setPosition(Vec3(float(i) * 4.0f, 0.0f, 100.0f));
    Entity& e = world.createEntity("Gun " + std::to_string(i));
    e.transform().setPosition(Vec3(float(i) * 4.0f, 0.0f, 0.0f));
    auto& gun = e.addComponent<automatiMg>();
    gun.Bullet = &shot;
    gun.bullet = data;
    gun.F_direction = &aim;
    gun.Magsize = 20;
    gun.delytime = 0.02f;
    gun.rangeOfEncounter = 0.0f;  // keep to the aim points
    gun.Down();
  }
  scene.frames(200);  // the pools fill and the stream reaches its steady state

  int hitsBefore = 0;
  for (const HitCounter* t : targets) hitsBefore += t->hits;
  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    scene.frames(1);
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
  int hits = 0;
  for (const HitCounter* t : targets) hits += t->hits;
  state.counters["target_hits_per_frame"] =
      frames ? static_cast<double>(hits - hitsBefore) / static_cast<double>(frames) : 0.0;
  state.counters["entities"] = static_cast<double>(world.entityCount());
}
BENCHMARK(BM_PooledBulletsHittingTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
