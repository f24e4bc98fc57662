// The levels as the game runs them, headless: how long each takes from the load to its first
// frame, and the simulated frame of the level with the most entities in steady play (mean and
// worst frame time, heap allocations per frame).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "../core/CountingAllocator.h"
#include "../core/PressStart.h"
#include "app/GameSession.h"
#include "platform/app/GameFrame.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr int kLevels = 30;

rs::SessionSetup levelSetup() {
  rs::SessionSetup setup;
  setup.headless = true;
  setup.contentDir = rs::defaultContentDir();
  setup.heli = 5;
  return setup;
}

std::string levelScene(int level) { return "Level" + std::to_string(level); }

// The level's build and its first frame, in a fresh game each time: nothing is cached from a
// load before, as when the level is the first one played.
void BM_LevelLoad(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::size_t entities = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<rs::GameSession>(levelSetup());
    state.ResumeTiming();
    const rs::StartResult started = session->start(levelScene(level));
    if (!started.ok()) {
      state.SkipWithError(started.error.c_str());
      return;
    }
    session->frame().run(kDt);
    state.PauseTiming();
    entities = session->world().entityCount();
    session.reset();
    state.ResumeTiming();
  }
  state.counters["entities"] = static_cast<double>(entities);
}
BENCHMARK(BM_LevelLoad)->DenseRange(1, kLevels)->Iterations(3)->Unit(benchmark::kMillisecond);

// The level with the most entities once it has started.
int densestLevel() {
  int best = 1;
  std::size_t most = 0;
  for (int level = 1; level <= kLevels; ++level) {
    rs::GameSession session(levelSetup());
    if (!session.start(levelScene(level)).ok()) continue;
    session.frame().run(kDt);
    if (session.world().entityCount() > most) {
      most = session.world().entityCount();
      best = level;
    }
  }
  return best;
}

void BM_DensestLevelFrame(benchmark::State& state) {
  static const int level = densestLevel();
  rs::GameSession session(levelSetup());
  session.play(rs::bench::pressStart());
  const rs::StartResult started = session.start(levelScene(level));
  if (!started.ok()) {
    state.SkipWithError(started.error.c_str());
    return;
  }
  // The start panel, the countdown, and ten seconds of play: every pool is filled by then.
  for (int i = 0; i < 60 * 15; ++i) session.frame().run(kDt);

  double worst = 0.0;
  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    session.frame().run(kDt);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
    worst = std::max(worst, took.count());
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
  state.counters["level"] = level;
  state.counters["entities"] = static_cast<double>(session.world().entityCount());
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_DensestLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
