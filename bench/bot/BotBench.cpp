// The bot's share of a frame while it flies level 1: what it costs to look, decide and
// press. The "allocs" counter is the bot's heap allocations per frame once the flight has
// begun; it should read 0. The time is the bot's alone, measured round its poll.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/GameSession.h"
#include "bot/BotPlayer.h"
#include "platform/app/GameFrame.h"
#include "platform/input/InputPipeline.h"
#include "../core/CountingAllocator.h"


namespace rs {
namespace {

// What the probes add up over the measured frames.
struct BotShare {
  long allocs = 0;
  double seconds = 0.0;
  long mark = 0;
  std::chrono::steady_clock::time_point start;
};

// Polled just before and just after the bot: the allocations and the time between.
class Probe : public InputBackend {
 public:
  Probe(bool before, BotShare& share) : before_(before), share_(share) {}
  void poll(const InputClock&) override {
    if (before_) {
      share_.mark = static_cast<long>(rs::bench::allocationCount());
      share_.start = std::chrono::steady_clock::now();
    } else {
      share_.allocs += static_cast<long>(rs::bench::allocationCount()) - share_.mark;
      share_.seconds +=
          std::chrono::duration<double>(std::chrono::steady_clock::now() - share_.start).count();
    }
  }

 private:
  bool before_;
  BotShare& share_;
};

void BM_BotFrame(benchmark::State& state) {
  SessionSetup setup;
  setup.headless = true;
  setup.contentDir = defaultContentDir();
  setup.heli = 4;
  GameSession session(setup);
  BotShare share;
  Probe before(true, share);
  Probe after(false, share);
  BotPlayer bot(session.world(), session.input(), session.world().services().physics);
  session.frame().input().addBackend(before);
  session.frame().input().addBackend(bot);
  session.frame().input().addBackend(after);
  if (!session.start("Level1").ok()) {
    state.SkipWithError("Level1 does not load");
    return;
  }
  constexpr double kDt = 1.0 / 30.0;
  // Into the flight: the briefing, the countdown, the first seconds over the sea. The 900
  // frames measured are the fight at the beach and the end screen.
  for (int i = 0; i < 240; ++i) session.frame().run(kDt);
  share.allocs = 0;
  share.seconds = 0.0;
  long frames = 0;
  for (auto _ : state) {
    session.frame().run(kDt);
    ++frames;
  }
  state.counters["allocs"] = static_cast<double>(share.allocs) / static_cast<double>(frames);
  state.counters["bot_us"] = 1e6 * share.seconds / static_cast<double>(frames);
  session.frame().input().removeBackend(after);
  session.frame().input().removeBackend(bot);
  session.frame().input().removeBackend(before);
}
BENCHMARK(BM_BotFrame)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rs
