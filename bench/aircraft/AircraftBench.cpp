// Twenty jets flying attack runs in one world: each has its flight system, its attack AI
// (two ground rays a frame) and its rocket rail, diving in turn on a helicopter stand-in that
// circles low over a wide ground slab and firing a rocket a second on each run. The rockets
// come from the rails' pools and burst on the ground, the stand-in or in the air.
//
//   frame_us: one frame with one physics step (the jets' forces, the rockets, the world step).
//   allocs_per_frame: heap allocations in the measured frames (the goal is 0).
//   in_run: the share of jet-frames spent on attack runs (they do go in).
//   shots: rockets fired in the measured frames.
// Warms up for 300 s of game time (15000 frames), long enough for every rail's pool and the
// bursts' effect copies to reach their peak, then measures.
//
// Release build, 2027-01-04, 15 cores shared with other builds, 5 s minimum time, two runs:
//   case      frame    allocs/frame                      in_run   shots
//   20 jets   31 us    0 (one allocation in 23k frames;  0.15     1.46k in 23k frames
//                      no entity is made)
// The jets' look for high ground sees the scenery alone: their own rockets ahead of them do
// not break off their runs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/CountingAllocator.h"
#include "../enemies/EnemyBenchParts.h"
#include "aircraft/AttackAI.h"
#include "aircraft/RegisterAircraft.h"
#include "enemies/RegisterEnemies.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/nav/RegisterNav.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/RegisterUi.h"
#include "player/RegisterPlayer.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace {

using namespace rs;

using rs::bench::kFrame;

// The helicopter stand-in: it circles 40 units up, so the jets keep re-aiming.
class Circler : public Component {
 public:
  float angle = 0.0f;
  void update() override {
    angle += 0.2f * time().deltaTime();
    transform().setPosition(Vec3(std::cos(angle) * 150.0f, 40.0f, std::sin(angle) * 150.0f));
  }
};

Registry& benchRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerRender(registry);
    registerAudio(registry);
    registerUi(registry);
    registerAircraft(registry);
    registerNav(registry);
    registerPlayer(registry);
    registerEnemies(registry);
    registerWeapons(registry);
    registry.add<Circler>("Circler");
    return true;
  }();
  (void)filled;
  return registry;
}

struct Scene {
  PhysicsWorld physics;
  std::unique_ptr<World> world;
  std::vector<AttackAI*> jets;
  std::vector<ShootGuideMissile*> rails;

  int shots() const {
    int fired = 0;
    for (const ShootGuideMissile* rail : rails) fired += rail->shots();
    return fired;
  }

  explicit Scene(int count) : world(std::make_unique<World>(benchRegistry())) {
    world->services().physics = &physics;
    world->setFixedStepper(&physics);
    rs::bench::groundSlab(*world, 4000.0f);

    Entity& heli = world->createEntity("Player");
    heli.setTag("P");
    heli.addComponent<BoxCollider>().size = Vec3(6.0f, 3.0f, 10.0f);
    heli.addComponent<Circler>();

    Entity& rocket = rs::bench::jetRocketPrototype(*world);

    for (int i = 0; i < count; ++i) {
      const rs::bench::BenchJet jet = rs::bench::attackJet(*world, i, count, rocket);
      rails.push_back(jet.rail);
      jets.push_back(jet.ai);
    }
  }
  ~Scene() { world->clear(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world->runFrame(kFrame);
  }
};

void BM_JetsOnAttackRuns(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  scene.frames(15000);
  const std::uint64_t before = rs::bench::allocationCount();
  const int shotsBefore = scene.shots();
  std::int64_t frames = 0;
  std::int64_t inRun = 0;
  for (auto _ : state) {
    scene.frames(1);
    ++frames;
    for (const AttackAI* ai : scene.jets) inRun += ai->inAttackRun() ? 1 : 0;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
  state.counters["shots"] = scene.shots() - shotsBefore;
  state.counters["in_run"] =
      static_cast<double>(inRun) /
      static_cast<double>(frames * static_cast<std::int64_t>(scene.jets.size()));
}
BENCHMARK(BM_JetsOnAttackRuns)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
