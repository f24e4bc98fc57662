// 200 homing missiles in flight, each after a target of its own that flies away and weaves,
// half of them leading their target and half chasing it. Counters:
//   missiles_us: the missiles' own frame and step work (homing, flight) per frame, with the
//                frame's bookkeeping; physics_us: the physics step of their trigger bodies.
//   allocs_per_frame: heap allocations in the measured frames (the goal is 0).
//   homing: missiles still holding their target at the end (all of them, or the bench
//           measured straight flight).
// Warms up for 2 s of game time, then measures 1000 frames (20 s).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "../core/CountingAllocator.h"
#include "WeaponsRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/guided/csGuidedMissile.h"

namespace {

using namespace rs;

constexpr double kFrame = 0.02;  // one physics step per frame
constexpr int kMissiles = 200;

Registry& benchRegistry() { return bench::weaponsRegistry(); }

// Times the physics steps apart from the rest of the frame.
class TimedPhysics : public FixedStepper {
 public:
  explicit TimedPhysics(PhysicsWorld& physics) : physics_(physics) {}
  void fixedStep(float dt) override {
    const auto start = std::chrono::steady_clock::now();
    physics_.fixedStep(dt);
    stepping +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  double stepping = 0.0;

 private:
  PhysicsWorld& physics_;
};

void BM_HomingMissiles(benchmark::State& state) {
  PhysicsWorld physics;
  TimedPhysics timed(physics);
  auto world = std::make_unique<World>(benchRegistry());
  world->services().physics = &physics;
  world->setFixedStepper(&timed);

  auto data = std::make_shared<Messile_Sobject>();
  data->M_U_Speed = 50.0f;
  data->Range = 300;
  data->Megsize = 4;

  Entity& holder = world->createEntity("Prototypes");
  holder.setActive(false);
  Entity& source = world->createEntity("Missile", &holder);
  source.setTag("C");
  auto& body = source.addComponent<Rigidbody>();
  body.useGravity = false;
  auto& capsule = source.addComponent<CapsuleCollider>();
  capsule.isTrigger = true;
  capsule.direction = 2;
  auto& proto = source.addComponent<csGuidedMissile>();
  proto.M_data = data;
  proto.TargetTag = {"E"};
  proto.coll = &capsule;
  proto.LiveTime = 1000.0f;
  proto.Guided = true;

  std::vector<Entity*> targets;
  std::vector<csGuidedMissile*> missiles;
  for (int i = 0; i < kMissiles; ++i) {
    const float x = static_cast<float>(i % 20) * 30.0f - 300.0f;
    const float y = 50.0f + static_cast<float>(i / 20) * 15.0f;
    Entity& t = world->createEntity("Target");
    t.setTag("E");
    t.transform().setPosition(Vec3(x, y, 600.0f));
    targets.push_back(&t);
    Entity& m = world->instantiate(source, Vec3(x, y, 0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    m.setActive(true);
    auto* homing = m.getComponent<csGuidedMissile>();
    homing->Target = &t;
    homing->Predict = i % 2 == 0;
    missiles.push_back(homing);
  }

  double clock = 0.0;
  // The targets fly away at 40 units a second, weaving sideways: the missiles close slowly.
  const auto moveTargets = [&] {
    clock += kFrame;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Vec3 p = targets[i]->transform().position();
      const float weave = 8.0f * std::cos(static_cast<float>(clock) + static_cast<float>(i));
      targets[i]->transform().setPosition(p +
                                          Vec3(weave, 0.0f, 40.0f) * static_cast<float>(kFrame));
    }
  };
  for (int i = 0; i < 100; ++i) {
    moveTargets();
    world->runFrame(kFrame);
  }

  std::int64_t frames = 0;
  double whole = 0.0;
  timed.stepping = 0.0;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    moveTargets();
    const auto start = std::chrono::steady_clock::now();
    world->runFrame(kFrame);
    whole +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  bench::reportAllocationsPerFrame(state, before, frames);
  const double n = frames ? static_cast<double>(frames) : 1.0;
  state.counters["missiles_us"] = (whole - timed.stepping) / n;
  state.counters["physics_us"] = timed.stepping / n;
  int homing = 0;
  for (const csGuidedMissile* m : missiles) homing += m->Target ? 1 : 0;
  state.counters["homing"] = homing;
  world->clear();
}
BENCHMARK(BM_HomingMissiles)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
