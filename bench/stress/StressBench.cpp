// The stress range as the game runs it, headless: 500 scanning turrets, about 200 pooled
// shells in the air and 300 tumbling bodies. After the range has settled, N steady 1/60 s
// frames are measured twice:
//   BM_StressFrame         the frame as played (no profile): mean, p99 and worst frame time
//                          and heap allocations per frame;
//   BM_StressFrameProfile  the same frames with the world's frame profile on: the time in the
//                          components' code, in the physics engine's step and the rest (the
//                          engine's own share), by phase and by component class.
// Both give the census of the range (turrets scanning, shells in flight, bodies awake), taken
// outside the measured frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../core/CountingAllocator.h"
#include "../core/PressStart.h"
#include "StressCensus.h"
#include "app/GameSession.h"
#include "platform/app/GameFrame.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
// START at 0.5 s, then ten seconds: every artillery piece has fired (its first shell goes
// between 1 and 5.5 s) and the pits have tumbled into their churn.
constexpr int kSettleFrames = 660;
// The measured frames: a minute of play.
constexpr int kFrames = 3600;
// A census every so many measured frames (outside the measurement).
constexpr int kCensusEvery = 300;

using Clock = std::chrono::steady_clock;

rs::SessionSetup stressSetup() {
  rs::SessionSetup setup;
  setup.headless = true;
  setup.contentDir = rs::defaultContentDir();
  setup.heli = 5;
  return setup;
}

struct CensusSum {
  double turrets = 0, shells = 0, bodies = 0, awake = 0;
  std::size_t minShells = ~std::size_t{0}, maxShells = 0;
  int samples = 0;

  void add(const rs::stress::Census& c) {
    turrets += static_cast<double>(c.turrets);
    shells += static_cast<double>(c.shellsInFlight);
    bodies += static_cast<double>(c.bodies);
    awake += static_cast<double>(c.bodiesAwake);
    minShells = std::min(minShells, c.shellsInFlight);
    maxShells = std::max(maxShells, c.shellsInFlight);
    ++samples;
  }
  void report(benchmark::State& state) const {
    const double n = samples > 0 ? samples : 1;
    state.counters["turrets"] = turrets / n;
    state.counters["shells"] = shells / n;
    state.counters["shells_min"] = static_cast<double>(samples ? minShells : 0);
    state.counters["shells_max"] = static_cast<double>(maxShells);
    state.counters["bodies"] = bodies / n;
    state.counters["awake"] = awake / n;
  }
};

// The range, started and settled.
std::unique_ptr<rs::GameSession> settledRange(benchmark::State& state) {
  auto session = std::make_unique<rs::GameSession>(stressSetup());
  session->play(rs::bench::pressStart());
  const rs::StartResult started = session->start("Stress");
  if (!started.ok()) {
    state.SkipWithError(started.error.c_str());
    return nullptr;
  }
  for (int i = 0; i < kSettleFrames; ++i) session->frame().run(kDt);
  return session;
}

// Runs the measured frames; each frame's milliseconds go to `times`, and the allocations made
// inside frames are counted. Censuses are taken between frames.
std::uint64_t measureFrames(rs::GameSession& session, std::vector<double>& times,
                            CensusSum& census) {
  std::uint64_t allocations = 0;
  for (int i = 0; i < kFrames; ++i) {
    if (i % kCensusEvery == 0) census.add(rs::stress::takeCensus(session.world()));
    const std::uint64_t before = rs::bench::allocationCount();
    const Clock::time_point t0 = Clock::now();
    session.frame().run(kDt);
    const Clock::time_point t1 = Clock::now();
    allocations += rs::bench::allocationCount() - before;
    times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  return allocations;
}

double sum(const std::vector<double>& v) {
  double s = 0.0;
  for (double x : v) s += x;
  return s;
}

void reportFrameTimes(benchmark::State& state, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  state.counters["mean_ms"] = sum(times) / static_cast<double>(n);
  state.counters["p99_ms"] = times[std::min(n - 1, n * 99 / 100)];
  state.counters["worst_ms"] = times.back();
}

void BM_StressFrame(benchmark::State& state) {
  auto session = settledRange(state);
  if (!session) return;
  std::vector<double> times;
  times.reserve(kFrames);
  CensusSum census;
  std::uint64_t allocations = 0;
  for (auto _ : state) allocations = measureFrames(*session, times, census);
  reportFrameTimes(state, times);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
  state.counters["entities"] = static_cast<double>(session->world().entityCount());
  state.counters["components"] = static_cast<double>(session->world().components().size());
  census.report(state);
}
BENCHMARK(BM_StressFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void printProfile(const rs::FrameProfile& profile, double frameMs, double components,
                  double bullet, double engine) {
  using Phase = rs::FrameProfile::Phase;
  const double perFrame = 1000.0 / kFrames;
  std::printf("\nstress frame, profiled: %.3f ms a frame = components %.3f + physics step %.3f"
              " + engine %.3f (engine / (components + physics step) = %.2f)\n",
              frameMs, components * perFrame, bullet * perFrame, engine * perFrame,
              engine / (components + bullet));
  std::printf("  by phase (components' time included), ms a frame:\n");
  double phases = 0.0;
  for (std::size_t i = 0; i < rs::FrameProfile::kPhases; ++i) {
    const auto phase = static_cast<Phase>(i);
    phases += profile.phaseSeconds(phase);
    std::printf("    %-18s %8.3f\n", std::string(rs::FrameProfile::phaseName(phase)).c_str(),
                profile.phaseSeconds(phase) * perFrame);
  }
  // The rest of the game's frame: the picture (headless here), the GUI pass, sound, saving.
  std::printf("    %-18s %8.3f\n", "after the frame", frameMs - phases * perFrame);
  std::vector<rs::FrameProfile::ClassTotal> classes = profile.classes();
  std::sort(classes.begin(), classes.end(),
            [](const auto& a, const auto& b) { return a.seconds > b.seconds; });
  std::printf("  component classes, ms a frame (calls a frame):\n");
  for (std::size_t i = 0; i < classes.size() && i < 16 && classes[i].calls > 0; ++i) {
    const auto& c = classes[i];
    std::printf("    %-24s %8.3f  (%.0f)\n", c.cls ? c.cls->name().c_str() : "(unregistered)",
                c.seconds * perFrame, static_cast<double>(c.calls) / kFrames);
  }
  std::fflush(stdout);
}

void BM_StressFrameProfile(benchmark::State& state) {
  auto session = settledRange(state);
  if (!session) return;
  rs::FrameProfile profile(session->registry());
  std::vector<double> times;
  times.reserve(kFrames);
  CensusSum census;
  for (auto _ : state) {
    session->world().setProfile(&profile);
    measureFrames(*session, times, census);
    session->world().setProfile(nullptr);
  }
  const double total = sum(times) / 1000.0;  // seconds
  const double components = profile.componentSeconds();
  const double bullet = profile.phaseSeconds(rs::FrameProfile::Phase::PhysicsStep);
  const double engine = total - components - bullet;
  const double perFrame = 1000.0 / kFrames;
  reportFrameTimes(state, times);
  state.counters["components_ms"] = components * perFrame;
  state.counters["bullet_ms"] = bullet * perFrame;
  state.counters["engine_ms"] = engine * perFrame;
  state.counters["engine_ratio"] = engine / (components + bullet);
  census.report(state);
  printProfile(profile, total * perFrame, components, bullet, engine);
}
BENCHMARK(BM_StressFrameProfile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
