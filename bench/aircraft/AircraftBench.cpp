// Twenty jets flying attack runs in one world: each has its flight system, its attack AI
// (two ground rays a frame) and the fire switch on a missile rail, diving in turn on a
// helicopter stand-in that circles low over a wide ground slab. The rails carry no missile,
// so what is measured is the flying, not the copies a rail makes.
//
//   frame_us: one frame with one physics step (the jets' forces and the world step).
//   allocs_per_frame: heap allocations in the measured frames (the goal is 0).
//   in_run: the share of jet-frames spent on attack runs (they do go in).
// Warms up for 60 s of game time (3000 frames), then measures.
//
// Release build, 15 cores shared with other builds, 5 s minimum time:
//   case      frame    allocs/frame                        in_run
//   20 jets   20 us    0 (one allocation in 340k frames)   0.15

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/CountingAllocator.h"
#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "aircraft/RegisterAircraft.h"
#include "enemies/aircraft/AttackRunFire.h"
#include "enemies/aircraft/RegisterAirRaids.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/launchers/RegisterLaunchers.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace {

using namespace rs;

constexpr double kFrame = 0.02;  // one physics step per frame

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
    registerAircraft(registry);
    registerLaunchers(registry);
    registerAirRaids(registry);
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

  explicit Scene(int count) : world(std::make_unique<World>(benchRegistry())) {
    world->services().physics = &physics;
    world->setFixedStepper(&physics);
    Entity& land = world->createEntity("Ground");
    land.setTag("G");
    land.transform().setPosition(Vec3(0.0f, -1.0f, 0.0f));
    land.addComponent<BoxCollider>().size = Vec3(4000.0f, 2.0f, 4000.0f);

    Entity& heli = world->createEntity("Player");
    heli.setTag("P");
    heli.addComponent<BoxCollider>().size = Vec3(6.0f, 3.0f, 10.0f);
    heli.addComponent<Circler>();

    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      Entity& e = world->createEntity("Jet " + std::to_string(i));
      e.setTag("E");
      e.transform().setPosition(
          Vec3(std::cos(a) * 800.0f, 120.0f + 5.0f * static_cast<float>(i), std::sin(a) * 800.0f));
      e.transform().setEulerAngles(Vec3(0.0f, -a * 57.29578f, 0.0f));
      auto& body = e.addComponent<Rigidbody>();
      body.useGravity = false;
      body.mass = 6.0f;
      e.addComponent<BoxCollider>().size = Vec3(8.0f, 1.6f, 14.0f);
      auto& flight = e.addComponent<FlightSystem>();
      flight.speed = 60.0f;
      flight.thrust = 18.0f;
      flight.rollRate = 120.0f;
      flight.turnRate = 35.0f;
      flight.pitchRate = 35.0f;
      auto& ai = e.addComponent<AttackAI>();
      ai.attackRange = 520.0f;
      ai.breakDistance = 110.0f;
      ai.minClearance = 35.0f;
      e.addComponent<ShootGuideMissile>();
      e.addComponent<AttackRunFire>();
      jets.push_back(&ai);
    }
  }
  ~Scene() { world->clear(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world->runFrame(kFrame);
  }
};

void BM_JetsOnAttackRuns(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  scene.frames(3000);
  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  std::int64_t inRun = 0;
  for (auto _ : state) {
    scene.frames(1);
    ++frames;
    for (const AttackAI* ai : scene.jets) inRun += ai->inAttackRun() ? 1 : 0;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
  state.counters["in_run"] =
      static_cast<double>(inRun) /
      static_cast<double>(frames * static_cast<std::int64_t>(scene.jets.size()));
}
BENCHMARK(BM_JetsOnAttackRuns)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
