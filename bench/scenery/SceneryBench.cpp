// A frame of a busy scene's dressing: helicopters washing the sea and casting shadows, boats
// riding the waves, splashes played from a pool. The "allocs" counter is the heap
// allocations per frame once play has settled; it should read 0.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/ShadowDisc.h"
#include "platform/render/Water.h"
#include "scenery/Buoyancy.h"
#include "scenery/EffectPool.h"
#include "scenery/GroundShadow.h"
#include "scenery/PooledEffect.h"
#include "scenery/RotorWash.h"
#include "scenery/Scenery.h"
#include "../core/CountingAllocator.h"


namespace rs {
namespace {

// The registry and the flag are function statics, so the four register calls run once per process,
// on the first call. Later benchmark runs, for either argument, build their worlds on the same
// filled registry.
Registry& benchRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerRender(registry);
    registerAudio(registry);
    registerScenery(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

// Builds an entity with a burst emitter, for use as a template. It is switched off before the
// emitter is added, so the emitter never sits on an active entity here. The lifetime is used only
// when pooled is true; spray and dust pass 0 and get no PooledEffect.
Entity& effect(World& world, const char* name, float lifetime, bool pooled) {
  Entity& e = world.createEntity(name);
  e.setActive(false);
  auto& p = e.addComponent<ParticleSystem>();
  p.burstCount = 20;
  p.maxParticles = 300;
  if (pooled) e.addComponent<PooledEffect>().lifetime = lifetime;
  return e;
}

void BM_SceneryFrame(benchmark::State& state) {
  const int helicopters = static_cast<int>(state.range(0));
  World world(benchRegistry());
  PhysicsWorld physics;
  world.services().physics = &physics;
  world.setFixedStepper(&physics);
  Entity& sea = world.createEntity("Sea");
  Water& water = sea.addComponent<Water>();
  water.waveHeight = 0.8f;
  Entity& spray = effect(world, "Spray", 0.0f, false);
  Entity& dust = effect(world, "Dust", 0.0f, false);
  Entity& splash = effect(world, "Splash", 1.0f, true);
  for (int i = 0; i < helicopters; ++i) {
    Entity& heli = world.createEntity("Heli");
    // Pairs stand 30 units apart along x: for i = 3 the helicopter is at (90, 8, 0) and its boat
    // at (90, 0, 60).
    heli.transform().setPosition(Vec3(static_cast<float>(i) * 30.0f, 8.0f, 0.0f));
    heli.addComponent<Rigidbody>().isKinematic = true;
    heli.addComponent<BoxCollider>().size = Vec3(3.0f);
    world.createEntity("Shadow", &heli).addComponent<ShadowDisc>();
    RotorWash& wash = heli.addComponent<RotorWash>();
    wash.spray = &spray;
    wash.dust = &dust;
    heli.addComponent<GroundShadow>().probeEvery = 1;
    Entity& boat = world.createEntity("Boat");
    boat.transform().setPosition(Vec3(static_cast<float>(i) * 30.0f, 0.0f, 60.0f));
    boat.addComponent<Buoyancy>();
  }
  EffectPool& pool = EffectPool::Obtain(world, splash, 8);
  int frame = 0;
  auto run = [&] {
    // The counter is raised before the test, so the first splash comes on frame 5, then 12 per
    // simulated second. As it is then a multiple of 5, x steps through 0, 5 to 95 and wraps: frame
    // 105 plays at x = 5.
    if (++frame % 5 == 0) {
      pool.Play(Vec3(static_cast<float>(frame % 100), 0.0f, 30.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    world.runFrame(1.0 / 60.0);
  };
  for (int i = 0; i < 240; ++i) run();  // settle: emitters, pools and particle stores filled
  // Read after the 240 settling frames, so building the scene and filling the stores stay out of
  // the count.
  const long before = static_cast<long>(rs::bench::allocationCount());
  long frames = 0;
  for (auto _ : state) {
    run();
    ++frames;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(static_cast<long>(rs::bench::allocationCount()) - before) / static_cast<double>(frames));
  // physics is declared after world and so is destroyed first; clearing here empties the world
  // while the physics it points to still exists.
  world.clear();
}
BENCHMARK(BM_SceneryFrame)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rs
