// Costs of the core runtime: tag lookups, per-frame overhead, steady-state allocations and
// template copies.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs::bench {
namespace {

class Idle : public Component {
 public:
  int frames = 0;
  void update() override { ++frames; }
};

// What a busy game component does each frame: scans for targets, runs timed sequences and a
// repeating invocation.
class Busy : public Component {
 public:
  std::vector<Entity*> targets;
  Ref<Entity> player;
  bool armed = false;
  int shots = 0;
  int reloads = 0;

  void start() override {
    targets.reserve(256);
    startSequence(Cadence(0.1f));
    startSequence(EveryFrame());
    startSequence(Gate());
    invokeRepeating("Reload", 0.05f, 0.05f);
  }
  void update() override {
    world().findAllWithTag("E", targets);
    if (!player) player = world().find("Player");
    armed = !armed;
  }
  void Reload() { ++reloads; }

  Sequence Cadence(float seconds) {
    for (;;) {
      co_await WaitSeconds(seconds);
      ++shots;
    }
  }
  Sequence EveryFrame() {
    for (;;) co_await WaitFrame();
  }
  Sequence Gate() {
    const auto isArmed = [this] { return armed; };
    for (;;) {
      co_await WaitUntil(isArmed);
      // A short-lived sequence each time the gate opens: frames come from the pool.
      startSequence(Flash());
    }
  }
  Sequence Flash() {
    co_await WaitSeconds(0.03f);
    ++shots;
  }
};

// A template part holding references inside and outside its copy.
class Part : public Component {
 public:
  Ref<Entity> root;
  Ref<Part> next;
  std::vector<Ref<Entity>> links;
  OperationBinding onHit;
  float health = 100.0f;
  std::string label = "part";
};

void registerBenchComponents(Registry& registry) {
  registry.add<Idle>("Idle");
  registry.add<Busy>("Busy").operation("Reload", &Busy::Reload);
  registry.add<Part>("Part")
      .field("root", &Part::root)
      .field("next", &Part::next)
      .field("links", &Part::links)
      .field("onHit", &Part::onHit)
      .field("health", &Part::health)
      .field("label", &Part::label);
}

// 100 tagged entities among `untagged` others: a lookup must cost the same whatever the
// untagged count.
void BM_FindAllWithTag(benchmark::State& state) {
  Registry registry;
  registerBenchComponents(registry);
  World world(registry);
  const auto untagged = static_cast<int>(state.range(0));
  for (int i = 0; i < untagged + 100; ++i) {
    Entity& e = world.createEntity("Prop" + std::to_string(i));
    if (i % (untagged / 100 + 1) == 0 && i / (untagged / 100 + 1) < 100) e.setTag("E");
  }
  std::vector<Entity*> out;
  out.reserve(128);
  world.findAllWithTag("E", out);
  if (out.size() != 100) state.SkipWithError("expected 100 tagged entities");
  for (auto _ : state) {
    world.findAllWithTag("E", out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["tagged"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FindAllWithTag)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_FindWithTagAndName(benchmark::State& state) {
  Registry registry;
  World world(registry);
  const auto untagged = static_cast<int>(state.range(0));
  for (int i = 0; i < untagged; ++i) world.createEntity("Prop");
  world.createEntity("Player").setTag("P");
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.findWithTag("P"));
    benchmark::DoNotOptimize(world.find("Player"));
  }
}
BENCHMARK(BM_FindWithTagAndName)->Arg(1000)->Arg(10000)->Arg(100000);

// Frame overhead per 10,000 components whose update does (almost) nothing.
void BM_FrameWith10kComponents(benchmark::State& state) {
  Registry registry;
  registerBenchComponents(registry);
  World world(registry);
  for (int i = 0; i < 1000; ++i) {
    Entity& e = world.createEntity("Unit");
    for (int k = 0; k < 10; ++k) e.addComponent<Idle>();
  }
  world.runFrame(0.02);
  for (auto _ : state) world.runFrame(0.02);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

// Heap allocations per frame in steady play, with sequences, invocations and lookups running.
void BM_SteadyFrameAllocations(benchmark::State& state) {
  Registry registry;
  registerBenchComponents(registry);
  World world(registry);
  world.createEntity("Player").setTag("P");
  for (int i = 0; i < 200; ++i) world.createEntity("Enemy").setTag("E");
  for (int i = 0; i < 100; ++i) world.createEntity("Gun").addComponent<Busy>();
  for (int i = 0; i < 300; ++i) world.runFrame(0.02);  // warm up pools and capacities

  const std::uint64_t before = allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.runFrame(0.02);
    ++frames;
  }
  reportAllocationsPerFrame(state, before, frames);
  state.counters["sequences"] = static_cast<double>(world.scheduler().runningCount());
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

// Copying a 50-entity template: a root with 7 branches of 7 chained parts, every part holding
// references into and out of the copy.
void BM_CopyTemplate50(benchmark::State& state) {
  Registry registry;
  registerBenchComponents(registry);
  World world(registry);
  Entity& outside = world.createEntity("Outside");
  Entity& root = world.createEntity("Template");
  root.setActive(false);
  Part* previous = &root.addComponent<Part>();
  for (int b = 0; b < 7; ++b) {
    Entity* parent = &root;
    for (int p = 0; p < 7; ++p) {
      Entity& e = world.createEntity("Part" + std::to_string(b) + "." + std::to_string(p), parent);
      Part& part = e.addComponent<Part>();
      part.root = &root;
      part.next = previous;
      part.links = {&root, &outside, &e};
      part.onHit = {&root, "", "Hit", {}};
      previous = &part;
      parent = &e;
    }
  }
  std::vector<Entity*> all;
  world.allEntities(all);
  state.counters["entities"] = static_cast<double>(all.size() - 1);  // without Outside

  for (auto _ : state) {
    Entity& copy = world.instantiate(root);
    benchmark::DoNotOptimize(&copy);
    state.PauseTiming();
    world.destroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyTemplate50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rs::bench
