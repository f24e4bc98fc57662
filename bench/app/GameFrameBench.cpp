// A whole game frame, headless: the sea flight with the helicopter cruising, its HUD, cameras,
// rays, physics, sound and the store; and a frame behind the mission-complete screen. Both
// report heap allocations per frame in steady play.

#include <benchmark/benchmark.h>

#include <string>

#include "../core/CountingAllocator.h"
#include "app/GameSession.h"
#include "mission/UIGameController.h"
#include "platform/app/GameFrame.h"
#include "platform/core/World.h"

namespace {

void BM_SeaFlightFrame(benchmark::State& state) {
  rs::SessionSetup setup;
  setup.headless = true;
  setup.contentDir = rs::defaultContentDir();
  setup.heli = 5;
  rs::GameSession session(setup);
  const rs::StartResult started = session.start("Sea");
  if (!started.ok()) {
    state.SkipWithError(started.error.c_str());
    return;
  }
  rs::World& world = session.world();
  constexpr double kDt = 1.0 / 60.0;
  auto frame = [&] { session.frame().run(kDt); };
  // Spawn, starts and the first layouts happen here; then cruise forward.
  for (int i = 0; i < 120; ++i) frame();
  if (auto* hud = rs::UIGameController::instance.get()) hud->Down();
  for (int i = 0; i < 60; ++i) frame();

  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
  state.counters["entities"] = static_cast<double>(world.entityCount());
}
BENCHMARK(BM_SeaFlightFrame)->Unit(benchmark::kMicrosecond);

// A frame behind the mission-complete screen: time stands still, the screen counts its total
// and the HUD keeps drawing. Reports heap allocations per frame once the count has begun.
void BM_EndPanelFrame(benchmark::State& state) {
  rs::SessionSetup setup;
  setup.headless = true;
  setup.contentDir = rs::defaultContentDir();
  setup.heli = 5;
  rs::GameSession session(setup);
  const rs::StartResult started = session.start("End Panels");
  if (!started.ok()) {
    state.SkipWithError(started.error.c_str());
    return;
  }
  constexpr double kDt = 1.0 / 60.0;
  auto frame = [&] { session.frame().run(kDt); };
  for (int i = 0; i < 10; ++i) frame();  // the screen is up and has written its labels

  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
}
BENCHMARK(BM_EndPanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
