// Sound in steady play: a frame of gunfire and hits over engine hums must not touch the heap,
// and the start-up synthesis of the clip bank must stay short.
//
// Counters: allocs/frame is heap allocations per simulated frame (goal: 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/audio/AudioEmitter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/OpenAlBackend.h"

// The counting operator new below pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Shooter : public rs::AudioEmitter {
 public:
  rs::Vec3 at{0.0f};

 protected:
  rs::Vec3 emitterPosition() const override { return at; }
};

// One frame of a busy fight: every emitter keeps its engine loop, a third of them fire.
void runFights(benchmark::State& state, rs::AudioSystem& audio) {
  std::vector<std::unique_ptr<Shooter>> shooters;
  for (int i = 0; i < 24; ++i) {
    auto s = std::make_unique<Shooter>();
    s->attach(&audio);
    s->at = rs::Vec3(static_cast<float>(i) * 7.0f, 10.0f, 30.0f);
    s->spatialBlend = 1.0f;
    s->loop = true;
    s->clip = audio.findClip(i % 2 ? "rotor" : "jet");
    s->play();
    shooters.push_back(std::move(s));
  }
  const auto gun = audio.findClip("gun");
  const auto hit = audio.findClip("hit");
  // Warm up: every clip has met the device once.
  for (auto& s : shooters) s->playOneShot(gun);
  for (auto& s : shooters) s->playOneShot(hit);
  audio.update(1.0f);

  long frames = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    for (std::size_t i = static_cast<std::size_t>(frames % 3); i < shooters.size(); i += 3) {
      shooters[i]->playOneShot(frames % 2 ? gun : hit, 0.8f);
      shooters[i]->pitch = 0.9f + 0.01f * static_cast<float>(frames % 20);
    }
    audio.update(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
  state.counters["dropped/frame"] =
      static_cast<double>(audio.droppedSounds()) / static_cast<double>(frames);
  for (auto& s : shooters) s->attach(nullptr);
}

void BM_SteadyFightHeadless(benchmark::State& state) {
  rs::AudioSystem audio(std::make_unique<rs::HeadlessAudioBackend>(32));
  runFights(state, audio);
}
BENCHMARK(BM_SteadyFightHeadless);

void BM_SteadyFightOpenAl(benchmark::State& state) {
  std::string why;
  auto device = rs::OpenAlBackend::openLoopback(32, 22050, why);
  if (!device) {
    state.SkipWithError(why.c_str());
    return;
  }
  rs::AudioSystem audio(std::move(device));
  runFights(state, audio);
}
BENCHMARK(BM_SteadyFightOpenAl);

void BM_SynthesiseClipBank(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rs::synthesiseClips(22050));
}
BENCHMARK(BM_SynthesiseClipBank)->Unit(benchmark::kMillisecond);

// Each clip on its own, to find the ones that cost start-up time.
void BM_SynthesiseClip(benchmark::State& state) {
  const std::string_view name = rs::kSynthesisedClips[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(name));
  for (auto _ : state) benchmark::DoNotOptimize(rs::synthesiseClip(name, 22050));
}
BENCHMARK(BM_SynthesiseClip)
    ->DenseRange(0, static_cast<int>(rs::kSynthesisedClips.size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
