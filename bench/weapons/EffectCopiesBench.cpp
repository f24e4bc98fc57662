// A fight's frame with explosions going off: every few frames a target dies and its
// explosion (fireball, smoke and debris particles) is shown for five seconds. The free list
// of effect copies against a fresh copy per death that is removed after the delay: cost per
// frame and heap allocations per frame in steady play.

#include <benchmark/benchmark.h>

#include "../core/CountingAllocator.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRender.h"
#include "weapons/EffectCopies.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/targets/Explosion_destroy.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr float kExplosionSeconds = 5.0f;

rs::Registry& benchRegistry() {
  static rs::Registry registry;
  static const bool filled = [] {
    rs::registerRender(registry);
    rs::registerWeapons(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

// The scene's explosion: three particle systems under one root, as the content has it.
rs::Entity& makeExplosion(rs::World& world) {
  rs::Entity& root = world.createEntity("Explosion");
  root.setTag("LL");
  root.addComponent<rs::Explosion_destroy>();
  for (const char* part : {"Fireball", "Smoke", "Debris"}) {
    rs::Entity& child = world.createEntity(part, &root);
    auto& particles = child.addComponent<rs::ParticleSystem>();
    particles.burstCount = 30;
    particles.maxParticles = 60;
  }
  return root;
}

template <class Spawn>
void runFight(benchmark::State& state, Spawn spawn) {
  rs::Explosion_destroy::count = 0;
  rs::EffectCopies::instance = nullptr;
  rs::World world(benchRegistry());
  rs::Entity& explosion = makeExplosion(world);
  const int framesPerDeath = static_cast<int>(state.range(0));
  std::int64_t frame = 0;
  auto step = [&] {
    if (frame++ % framesPerDeath == 0) {
      const float x = world.random().range(-200.0f, 200.0f);
      const float z = world.random().range(-200.0f, 200.0f);
      spawn(world, explosion, rs::Vec3(x, 0.0f, z));
    }
    world.runFrame(kDt);
  };
  // Long enough for the first copies to run out and be reused.
  for (int i = 0; i < 600; ++i) step();

  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
  state.counters["entities"] = static_cast<double>(world.entityCount());
  world.clear();
  rs::EffectCopies::instance = nullptr;
}

void BM_ExplosionsFromTheFreeList(benchmark::State& state) {
  runFight(state, [](rs::World&, rs::Entity& explosion, const rs::Vec3& at) {
    rs::Component& dying = *explosion.getComponent<rs::Explosion_destroy>();
    rs::EffectCopies::of(dying).show(explosion, at, rs::Quat(1.0f, 0.0f, 0.0f, 0.0f),
                                     kExplosionSeconds);
  });
}
BENCHMARK(BM_ExplosionsFromTheFreeList)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_ExplosionsCopiedAndRemoved(benchmark::State& state) {
  runFight(state, [](rs::World& world, rs::Entity& explosion, const rs::Vec3& at) {
    rs::Entity& copy = world.instantiate(explosion, at, rs::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    world.destroy(copy, kExplosionSeconds);
  });
}
BENCHMARK(BM_ExplosionsCopiedAndRemoved)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
