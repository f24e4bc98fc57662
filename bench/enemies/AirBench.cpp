// The air enemies under load: enemy helicopters round a hovering player stand-in, each with
// its gun firing pooled tracers at him, jets diving on him in turn with their rocket rails
// (the rockets come from the rails' own pools) and ground units walking the navigation mesh
// (path queries included). `Mix` says how many of each the scene holds.
//
//   frame_us: the whole frame (the units' update and fixedUpdate, their ground rays, the
//             physics step with its contacts, the sequences they start).
//   physics_us: the physics step alone.
//   allocs_per_frame: heap allocations in the measured frames (the goal is 0).
//   flying: gunships off the ground at the end; gunship_range: their mean distance to the
//   player; strikes_per_s: tracers and rockets striking the player; shots: rockets the jets
//   fired in the measured frames;
//   walking: mesh walkers on their way at the end (the others are halted by the player).
// Each case warms up for 180 s of game time (9000 frames), long enough for every gunship to
// wake, lift off and settle at its distance, and for the rails' pools to reach their peak,
// then measures 1000 frames.
//
// Release build, 2027-01-04, 15 cores, two runs each:
//   case                                   frame     physics   allocs/frame   strikes/s   shots
//   5 gunships                              7.4 us    3.9 us    0              4.3
//   50 gunships                             106 us    55 us     0              7.6
//   200 mesh walkers (120 walking)          30 us     0.3 us    0
//   20 jets                                 27 us     12.4 us   0                          25
//   50 gunships, 200 walkers, 20 jets       192 us    80 us     0              8.6         26
// The gunships hold about 28 units off the player (gunship_range): their flight backs off
// toward its 40-unit standoff against their own forward drive. Fifty of them crowd one ring
// round him and many tracers strike a neighbour first, hence the low strike rate there.
// A gunship beyond its turning distance starts a 4 s wait every physics step, so the count
// of waiting sequences grows until every gunship has been out there at once; their frames
// come from a recycling cache, which stops growing at that peak: hence the long warm-up.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../core/CountingAllocator.h"
#include "EnemyBenchParts.h"
#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "aircraft/RegisterAircraft.h"
#include "enemies/EnemyShot.h"
#include "enemies/RegisterEnemies.h"
#include "enemies/helis/Ai.h"
#include "enemies/helis/Eheli_Weaponsystem.h"
#include "enemies/helis/Heli_Control_AI.h"
#include "enemies/helis/RotorAI.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMover.h"
#include "platform/nav/RegisterNav.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/RegisterUi.h"
#include "player/GamePlayer_Selection.h"
#include "player/RegisterPlayer.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace {

using namespace rs;
using rs::bench::Clock;
using rs::bench::kFrame;
using rs::bench::kPi;
using rs::bench::StrikeCounter;
using rs::bench::TimedPhysics;


Registry& benchRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerRender(registry);
    registerAudio(registry);
    registerUi(registry);
    registerAircraft(registry);
    registerNav(registry);
    registerPlayer(registry);
    registerEnemies(registry);
    registerWeapons(registry);
    registry.add<StrikeCounter>("StrikeCounter");
    return true;
  }();
  (void)filled;
  return registry;
}

// How many copies of each prototype the scene places.
struct Mix {
  int gunships = 0;
  int walkers = 0;
  int jets = 0;
};

struct Scene {
  TimedPhysics physics;
  std::unique_ptr<World> world;
  StrikeCounter* strikes = nullptr;
  std::vector<Entity*> units;
  std::vector<ShootGuideMissile*> rails;

  int shots() const {
    int fired = 0;
    for (const ShootGuideMissile* rail : rails) fired += rail->shots();
    return fired;
  }

  Scene() : world(std::make_unique<World>(benchRegistry())) {
    world->services().physics = &physics.physics;
    world->setFixedStepper(&physics);
    rs::bench::groundSlab(*world, 2000.0f);
    player();
  }
  ~Scene() {
    world->clear();
    GamePlayer_Selection::instance = nullptr;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world->runFrame(kFrame);
  }


  void player() {
    Entity& heli = world->createEntity("Player");
    heli.setTag("P");
    heli.transform().setPosition(Vec3(0.0f, 40.0f, 0.0f));
    heli.addComponent<BoxCollider>().size = Vec3(3.0f, 3.0f, 8.0f);
    heli.addComponent<GamePlayer_Selection>();
    strikes = &heli.addComponent<StrikeCounter>();
  }

  // A hidden tracer tagged "B" that goes back to its pool on a strike or after 3 s.
  Entity& tracer() {
    Entity& e = world->createEntity("Enemy Tracer");
    e.setTag("B");
    auto& body = e.addComponent<Rigidbody>();
    body.mass = 0.05f;
    body.useGravity = false;
    body.continuous = true;
    e.addComponent<SphereCollider>().radius = 0.3f;
    e.addComponent<EnemyShot>().lifetime = 3.0f;
    e.setActive(false);
    return e;
  }

  // The parked gunship as its template builds it: body and colliders, engine sound, both
  // rotors, the gun with six tracers, and its own flight held off until it sees the player.
  Entity& gunshipPrototype() {
    Entity& e = world->createEntity("Attack Helicopter");
    e.setActive(false);
    e.setTag("E");
    auto& body = e.addComponent<Rigidbody>();
    body.mass = 3.0f;
    body.drag = 1.0f;
    body.angularDrag = 6.0f;
    Entity& hull = world->createEntity("Hull", &e);
    hull.addComponent<BoxCollider>().size = Vec3(2.4f, 2.6f, 9.0f);
    auto& ai = e.addComponent<Heli_Control_AI>();
    ai.HelicopterModel = &body;
    ai.HelicopterSound = &e.addComponent<AudioSource>();
    Entity& mainRotor = world->createEntity("Main Rotor", &e);
    mainRotor.transform().setLocalPosition(Vec3(0.0f, 1.45f, 0.0f));
    ai.MainRotorController = &mainRotor.addComponent<RotorAI>();
    Entity& tailRotor = world->createEntity("Tail Rotor", &e);
    tailRotor.transform().setLocalPosition(Vec3(0.2f, 1.2f, -7.4f));
    auto& tail = tailRotor.addComponent<RotorAI>();
    tail.RotateAxis = RotorAI::Axis::X;
    ai.SubRotorController = &tail;
    ai.distance = 60.0f;
    ai.maxdistance = 150.0f;

    Entity& muzzle = world->createEntity("Muzzle", &e);
    muzzle.transform().setLocalPosition(Vec3(0.0f, 0.0f, 5.2f));  // clear of its own hull
    Entity& lamps = world->createEntity("Lamps", &e);
    auto& gun = e.addComponent<Eheli_Weaponsystem>();
    gun.berrel = &muzzle;
    gun.body = &lamps;
    gun.Bullet = &tracer();
    gun.Magsize = 6;
    gun.delt_time_fire = 1.2f;
    gun.LockedObjectAngle = 15.0f;
    gun.distnce = 60;
    gun.rangeofview = 60.0f;
    auto& flight = e.addComponent<FlightSystem>();
    flight.helicopter = true;
    flight.speed = 30.0f;
    flight.turnRate = 60.0f;
    flight.maxTilt = 8.0f;
    flight.startOn = false;
    auto& attack = e.addComponent<AttackAI>();
    attack.height = 45.0f;
    attack.standoff = 40.0f;
    gun.F_AI = &attack;
    gun.F_Sys = &flight;
    return e;
  }

  // Copies of `prototype` on a ring round the player, each facing him.
  void ring(Entity& prototype, int count, float radius, float height) {
    for (int i = 0; i < count; ++i) {
      const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
      Entity& copy = world->instantiate(prototype);
      copy.transform().setPosition(Vec3(radius * std::cos(a), height, radius * std::sin(a)));
      copy.transform().setRotation(lookRotation(Vec3(-std::cos(a), 0.0f, -std::sin(a))));
      copy.setActive(true);
      units.push_back(&copy);
    }
  }

  // The ground unit of the navigation mesh: an `Ai` on its mover, walking a square loop of
  // its own. Those that come within range of the player halt and face him, the rest walk.
  void walkers(int count) {
    Entity& surface = world->createEntity("Nav Surface");
    auto& mesh = surface.addComponent<NavMeshSurface>();
    mesh.size = Vec3(400.0f, 20.0f, 400.0f);
    mesh.cellSize = 1.0f;
    mesh.minHeight = -1.0f;  // the bench ground lies at 0, no sea
    for (int i = 0; i < count; ++i) {
      const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
      const float radius = 90.0f + 60.0f * static_cast<float>(i % 5) / 4.0f;
      const Vec3 centre(radius * std::cos(a), 0.0f, radius * std::sin(a));
      Entity& unit = world->createEntity("Walker");
      unit.setTag("E");
      unit.transform().setPosition(centre);
      auto& mover = unit.addComponent<NavMover>();
      for (int k = 0; k < 4; ++k) {
        const float c = 0.5f * kPi * static_cast<float>(k);
        Entity& point = world->createEntity("Waypoint");
        point.transform().setPosition(centre + Vec3(12.0f * std::cos(c), 0.0f, 12.0f * std::sin(c)));
        mover.waypoints.emplace_back(&point);
      }
      unit.addComponent<Ai>().mov = &mover;
      units.push_back(&unit);
    }
  }

  // Jets circling 800 out and diving on the player in turn, each with its flight, its
  // attack AI and its rocket rail, which fires a rocket a second on its attack runs.
  void jets(int count) {
    Entity& rocket = rs::bench::jetRocketPrototype(*world);
    for (int i = 0; i < count; ++i) {
      const rs::bench::BenchJet jet = rs::bench::attackJet(*world, i, count, rocket);
      rails.push_back(jet.rail);
      units.push_back(jet.entity);
    }
  }

  void place(const Mix& mix) {
    // Parked on the ground 45 units out: the player, 40 up, is within their wake distance.
    if (mix.gunships > 0) ring(gunshipPrototype(), mix.gunships, 45.0f, 1.3f);
    if (mix.walkers > 0) walkers(mix.walkers);
    if (mix.jets > 0) jets(mix.jets);
  }
};

void BM_AirEnemies(benchmark::State& state) {
  Scene scene;
  scene.place(Mix{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  static_cast<int>(state.range(2))});
  scene.frames(9000);

  const int strikesBefore = scene.strikes->strikes;
  const int shotsBefore = scene.shots();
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
  state.counters["frame_us"] = perFrame(whole);
  state.counters["physics_us"] = perFrame(scene.physics.stepping);
  state.counters["shots"] = scene.shots() - shotsBefore;
  state.counters["strikes_per_s"] =
      frames ? static_cast<double>(scene.strikes->strikes - strikesBefore) /
                   (static_cast<double>(frames) * kFrame)
             : 0.0;
  int flying = 0;
  double range = 0.0;
  for (Entity* unit : scene.units) {
    if (!unit->getComponent<Heli_Control_AI>()) continue;
    flying += unit->transform().position().y > 10.0f;
    range += glm::length(unit->transform().position() - Vec3(0.0f, 40.0f, 0.0f));
  }
  state.counters["flying"] = flying;
  state.counters["gunship_range"] = flying ? range / flying : 0.0;
  int walking = 0;
  for (Entity* unit : scene.units) {
    if (const NavMover* mover = unit->getComponent<NavMover>()) walking += !mover->isPaused() && mover->hasPath();
  }
  state.counters["walking"] = walking;
}
BENCHMARK(BM_AirEnemies)
    ->ArgNames({"gunships", "walkers", "jets"})
    ->Args({5, 0, 0})
    ->Args({50, 0, 0})
    ->Args({0, 200, 0})
    ->Args({0, 0, 20})
    ->Args({50, 200, 20})
    ->Iterations(1000)  // one long run: every run pays for its warm-up
    ->Unit(benchmark::kMicrosecond);

}  // namespace
