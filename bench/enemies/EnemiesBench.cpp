// The ground enemies under load: 500 artillery turrets (homing and ballistic, half each)
// scanning and throwing pooled shells at a hovering helicopter stand-in, and 100 jeeps
// driving waypoint loops on four wheel colliders over a large ground box, each with a gunner
// firing pooled shots. Shells and shots strike the helicopter, the ground or a jeep, or run
// out of time, and go back to their pools.
//
// How the enemies' own cost is told apart from the physics: the world's fixed stepper is the
// physics world wrapped in a stopwatch, so every frame is timed whole and the physics step
// (simulation, contacts, trigger and collision callbacks) is timed inside it.
//   enemies_us: the frame minus that step: the enemies' update and fixedUpdate, the shell
//               flights, the jeeps' sensor rays (their own queries, 7 per jeep per step) and
//               the world's own bookkeeping for the scene's entities.
//   physics_us: the step itself (with the shots' own strike callbacks, which only hide them).
//   allocs_per_frame: heap allocations in the measured frames (the goal is 0).
//   heli_strikes_per_s, in_flight: the shells do land and go back to their pools.
//   jeep_moved_m: how far a jeep is, on average, from where the measured frames began.
// Each case warms up for 60 s of game time (3000 frames) and then measures 1000 frames.
//
// The single-copy shooters (turttle, Enemy) make a new shell for every shot and are left
// out of this scene.
//
// Release build, 2026-12-24, 2 cores shared with other jobs; the quietest of three runs (the
// others' load added up to 60%):
//   case                     frame     enemies   physics   allocs/frame
//   500 turrets              1757 us    255 us   1502 us   0.005
//   100 jeeps                1246 us    586 us    659 us   0
//   500 turrets + 100 jeeps  3386 us    963 us   2423 us   0.06
// The few allocations left are caches growing to a new peak of shells in flight (the physics
// world's spare body and collider records, its contact list, the sequence frame lists), not
// per-frame work: a shell shown again reuses what its earlier flight used.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../core/CountingAllocator.h"
#include "EnemyBenchParts.h"
#include "enemies/EnemyShot.h"
#include "enemies/RegisterEnemies.h"
#include "enemies/turrets/E_turttle.h"
#include "enemies/vehicles/Move.h"
#include "enemies/vehicles/SelfDrive.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/RegisterUi.h"
#include "player/GamePlayer_Selection.h"
#include "player/RegisterPlayer.h"

namespace {

using namespace rs;
using rs::bench::Clock;
using rs::bench::kFrame;
using rs::bench::kPi;
using rs::bench::StrikeCounter;
using rs::bench::TimedPhysics;

constexpr int kLoops = 8;        // waypoint rings, tagged WP1..WP8

Registry& benchRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerRender(registry);
    registerAudio(registry);
    registerUi(registry);
    registerPlayer(registry);
    registerEnemies(registry);
    registry.add<StrikeCounter>("StrikeCounter");
    return true;
  }();
  (void)filled;
  return registry;
}

struct Scene {
  TimedPhysics physics;
  std::unique_ptr<World> world;
  Entity* shell = nullptr;
  Entity* shot = nullptr;
  StrikeCounter* strikes = nullptr;
  std::vector<Entity*> jeeps;

  Scene() : world(std::make_unique<World>(benchRegistry())) {
    world->services().physics = &physics.physics;
    world->setFixedStepper(&physics);
    rs::bench::groundSlab(*world, 1000.0f);
    helicopter();
    shell = &projectile("Shell", 0.3f, 1.0f, 8.0f);
    shot = &projectile("Shot", 0.15f, 0.016f, 3.0f);
  }
  ~Scene() {
    world->clear();
    GamePlayer_Selection::instance = nullptr;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world->runFrame(kFrame);
  }


  // Hovering over the middle of the field, where every shooter can reach it.
  void helicopter() {
    Entity& heli = world->createEntity("Gazzel");
    heli.setTag("P");
    heli.transform().setPosition(Vec3(0.0f, 20.0f, 0.0f));
    heli.addComponent<BoxCollider>().size = Vec3(6.0f, 3.0f, 10.0f);
    heli.addComponent<GamePlayer_Selection>();
    strikes = &heli.addComponent<StrikeCounter>();
  }

  // A hidden template that hides itself on a strike or after `lifetime` seconds.
  Entity& projectile(const char* name, float radius, float mass, float lifetime) {
    Entity& e = world->createEntity(name);
    e.setTag("cm");
    auto& body = e.addComponent<Rigidbody>();
    body.mass = mass;
    body.useGravity = false;
    body.continuous = true;
    e.addComponent<SphereCollider>().radius = radius;
    e.addComponent<EnemyShot>().lifetime = lifetime;
    e.setActive(false);
    return e;
  }

  // A grid of turrets round the helicopter, alternately homing and ballistic, firing every
  // 1.5 s (first shots spread by their scan cadence) from pools of four.
  void turrets(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
      Entity& e = world->createEntity("Turret " + std::to_string(i));
      const float x = (static_cast<float>(i % side) - 0.5f * static_cast<float>(side)) * 12.0f;
      const float z = (static_cast<float>(i / side) - 0.5f * static_cast<float>(side)) * 12.0f;
      e.transform().setPosition(Vec3(x + 6.0f, 1.0f, z + 6.0f));
      Entity& look = world->createEntity("Body", &e);
      auto& t = e.addComponent<E_turttle>();
      t.body = &look;
      t.Bullet = shell;
      t.Magsize = 4;
      t.delytimeoffire = 1.5f;
      t.rangeOfEncounter = 250.0f * 250.0f;
      t.rangeofview = 300.0f;
      t.Isprojectile = i % 2 == 1;
    }
  }

  // Concentric rings round the helicopter, 25 to 95 units out.
  void loops() {
    for (int l = 0; l < kLoops; ++l) {
      Entity& root = world->createEntity("Loop " + std::to_string(l + 1));
      root.setTag("WP" + std::to_string(l + 1));
      const float radius = 25.0f + 10.0f * static_cast<float>(l);
      for (int n = 0; n < 12; ++n) {
        const float a = 2.0f * kPi * static_cast<float>(n) / 12.0f;
        Entity& node = world->createEntity("Node " + std::to_string(n), &root);
        node.transform().setPosition(Vec3(radius * std::cos(a), 0.0f, radius * std::sin(a)));
      }
    }
  }

  // Jeeps spread round the rings, driving and firing (their gunners do not stop them).
  void vehicles(int count) {
    loops();
    const char* colliders[] = {"FL", "FR", "BL", "BR"};
    const char* models[] = {"fl_wheel", "fr_wheel", "rl_wheel", "rr_wheel"};
    const Vec3 spots[] = {{-0.9f, 0.0f, 1.3f}, {0.9f, 0.0f, 1.3f}, {-0.9f, 0.0f, -1.3f},
                          {0.9f, 0.0f, -1.3f}};
    for (int i = 0; i < count; ++i) {
      const int ring = i % kLoops;
      const float radius = 25.0f + 10.0f * static_cast<float>(ring);
      const float a = 2.0f * kPi * static_cast<float>(i / kLoops) /
                      std::ceil(static_cast<float>(count) / kLoops) + 0.3f * static_cast<float>(ring);
      Entity& car = world->createEntity("Jeep " + std::to_string(i));
      jeeps.push_back(&car);
      car.transform().setPosition(Vec3(radius * std::cos(a), 0.6f, radius * std::sin(a)));
      car.transform().setEulerAngles(Vec3(0.0f, -a * 180.0f / kPi, 0.0f));  // along the ring
      auto& body = car.addComponent<Rigidbody>();
      body.mass = 150.0f;
      body.drag = 0.25f;
      body.angularDrag = 0.5f;
      Entity& hull = world->createEntity("Hull", &car);
      hull.transform().setLocalPosition(Vec3(0.0f, 0.7f, 0.0f));
      hull.addComponent<BoxCollider>().size = Vec3(1.8f, 0.8f, 3.6f);
      for (int w = 0; w < 4; ++w) {
        Entity& wheel = world->createEntity(colliders[w], &car);
        wheel.transform().setLocalPosition(spots[w]);
        wheel.addComponent<WheelCollider>().radius = 0.4f;
        world->createEntity(models[w], &car).transform().setLocalPosition(spots[w]);
      }
      auto& drive = car.addComponent<SelfDrive>();
      drive.TargetCar = &car;
      drive.Waypoint_tag = "WP" + std::to_string(ring + 1);
      drive.bodyTorqe = 40.0f;
      drive.sensorLength = 10.0f;

      Entity& gun = world->createEntity("Gun", &car);
      gun.transform().setLocalPosition(Vec3(0.0f, 1.8f, 0.0f));
      Entity& muzzle = world->createEntity("Muzzle", &gun);
      muzzle.transform().setLocalPosition(Vec3(0.0f, 0.0f, 1.5f));
      auto& gunner = gun.addComponent<Move>();
      gunner.berrel = &muzzle;
      gunner.body = &hull;
      gunner.Bullet = shot;
      gunner.S_Drive = &drive;
      gunner.Magsize = 4;
      gunner.delt_time_fire = 1.0f;
      gunner.rangeOfEncounter = 150.0f * 150.0f;
    }
  }
};

void BM_GroundEnemies(benchmark::State& state) {
  Scene scene;
  scene.turrets(static_cast<int>(state.range(0)));
  scene.vehicles(static_cast<int>(state.range(1)));
  // Pools filled, every shooter firing, the first shells landed and back, the jeeps rolling.
  scene.frames(3000);

  const int strikesBefore = scene.strikes->strikes;
  std::vector<Vec3> startedAt;
  for (const Entity* jeep : scene.jeeps) startedAt.push_back(jeep->transform().position());
  const std::uint64_t before = rs::bench::allocationCount();
  scene.physics.stepping = {};
  Clock::duration whole{};
  std::int64_t frames = 0;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    scene.frames(1);
    whole += Clock::now() - begin;
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);

  const auto perFrame = [&](Clock::duration d) { return rs::bench::microsecondsPerFrame(d, frames); };
  state.counters["enemies_us"] = perFrame(whole - scene.physics.stepping);
  state.counters["physics_us"] = perFrame(scene.physics.stepping);
  state.counters["heli_strikes_per_s"] =
      frames ? static_cast<double>(scene.strikes->strikes - strikesBefore) /
                   (static_cast<double>(frames) * kFrame)
             : 0.0;
  double driven = 0.0;
  for (std::size_t i = 0; i < scene.jeeps.size(); ++i) {
    driven += glm::length(scene.jeeps[i]->transform().position() - startedAt[i]);
  }
  // Straight-line distance over the run: a jeep stuck in place shows as 0.
  state.counters["jeep_moved_m"] =
      scene.jeeps.empty() ? 0.0 : driven / static_cast<double>(scene.jeeps.size());
  std::vector<Entity*> flying;
  scene.world->findAllWithTag("cm", flying);
  state.counters["in_flight"] = static_cast<double>(flying.size());
}
BENCHMARK(BM_GroundEnemies)
    ->ArgNames({"turrets", "vehicles"})
    ->Args({500, 0})
    ->Args({0, 100})
    ->Args({500, 100})
    ->Iterations(1000)  // one long run: every run pays for its warm-up
    ->Unit(benchmark::kMicrosecond);

}  // namespace
