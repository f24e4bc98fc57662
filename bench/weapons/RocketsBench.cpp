// The rockets' steady cost: ten launchers held firing, about a hundred rockets in flight
// against targets that drive to and fro, bursting on them or on the ground behind and going
// back to their pools. Reports the cost per frame and the heap allocations per steady frame
// (the goal is 0 while firing). What remains is the physics making a body and a collider record
// each time more rockets are in flight at once than ever before: a fixed handful over the
// run, so the figure falls as the run grows longer.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/CountingAllocator.h"
#include "WeaponsRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Roket.h"
#include "weapons/RoketRemove.h"
#include "weapons/Shooting.h"

namespace {

using namespace rs;

constexpr double kFrame = 0.02;  // one physics step per frame

// A target that drives across the rockets' path and back, and counts what enters it.
class DrivingTarget : public Component {
 public:
  float phase = 0.0f;
  float reach = 12.0f;
  Vec3 home{0.0f};
  int hits = 0;
  void update() override {
    const float t = static_cast<float>(time().time()) + phase;
    transform().setPosition(home + Vec3(std::sin(t * 0.7f) * reach, 0.0f, 0.0f));
  }
  void onTriggerEnter(Collider& /*other*/) override { ++hits; }
};

Registry& benchRegistry() {
  return bench::weaponsRegistry(
      [](Registry& registry) { registry.add<DrivingTarget>("DrivingTarget"); });
}

void BM_RocketsAgainstDrivingTargets(benchmark::State& state) {
  PhysicsWorld physics;
  World world(benchRegistry());
  world.services().physics = &physics;
  world.setFixedStepper(&physics);

  auto data = std::make_shared<B_R_Sobject>();
  data->Speed = 30;         // 60 units per second
  data->Megsize = 1000000;  // no reload in the measured frames
  data->Reload_time = 3.0f;

  Entity& rocket = world.createEntity("Rocket");
  rocket.setTag("M");
  auto& body = rocket.addComponent<Rigidbody>();
  body.useGravity = false;
  auto& capsule = rocket.addComponent<CapsuleCollider>();
  capsule.isTrigger = true;
  capsule.radius = 0.35f;
  capsule.direction = 0;
  auto& remove = rocket.addComponent<RoketRemove>();
  remove.AA = &body;
  remove.coll = &capsule;
  remove.Dely = 2.0f;
  remove.Orgradious = 0.35f;
  remove.Updateradious = 4.0f;
  remove.Hidedely = 0.1f;
  remove.enemy = &world.createEntity("Hit Burst", &rocket);
  remove.mud = &world.createEntity("Dirt Burst", &rocket);
  remove.bullet = &world.createEntity("Body", &rocket);
  remove.enemy->setActive(false);
  remove.mud->setActive(false);
  rocket.setActive(false);

  Entity& ground = world.createEntity("Ground Wall");
  ground.setTag("G");
  ground.transform().setPosition(Vec3(20.0f, 0.0f, 110.0f));
  ground.addComponent<BoxCollider>().size = Vec3(120.0f, 30.0f, 1.0f);

  std::vector<DrivingTarget*> targets;
  for (int i = 0; i < 20; ++i) {
    Entity& target = world.createEntity("Target " + std::to_string(i));
    target.setTag("E");
    auto& volume = target.addComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(3.0f, 3.0f, 5.0f);
    auto& drive = target.addComponent<DrivingTarget>();
    drive.home = Vec3(float(i % 10) * 4.0f, 0.0f, 60.0f + float(i / 10) * 20.0f);
    drive.phase = float(i);
    targets.push_back(&drive);
  }

  std::vector<Roket*> launchers;
  std::vector<Shooting*> buttons;
  for (int i = 0; i < 10; ++i) {
    Entity& pods = world.createEntity("Pods " + std::to_string(i));
    pods.transform().setPosition(Vec3(float(i) * 4.0f, 0.0f, 0.0f));
    Entity& right = world.createEntity("Right", &pods);
    right.transform().setLocalPosition(Vec3(1.0f, 0.0f, 0.0f));
    right.transform().setLocalRotation(fromEuler(Vec3(0.0f, -90.0f, 0.0f)));  // right axis ahead
    Entity& left = world.createEntity("Left", &pods);
    left.transform().setLocalPosition(Vec3(-1.0f, 0.0f, 0.0f));
    left.transform().setLocalRotation(fromEuler(Vec3(0.0f, -90.0f, 0.0f)));
    auto& launcher = pods.addComponent<Roket>();
    launcher.R = data;
    launcher.Roketi = &rocket;
    launcher.BarrelEnd = &right;
    launcher.BarrelEndl = &left;
    launcher.ismulti = true;
    launcher.Magsize = 12;
    auto& button = pods.addComponent<Shooting>();
    button.f = &launcher;
    button.Firerate = 12.0f;  // an attempt every 1/6 s
    launchers.push_back(&launcher);
    buttons.push_back(&button);
  }
  world.runFrame(kFrame);  // starts: the pools fill, the buttons come up
  for (Shooting* button : buttons) button->Down();
  for (int i = 0; i < 300; ++i) world.runFrame(kFrame);  // the stream reaches its steady state

  int hitsBefore = 0;
  for (const DrivingTarget* t : targets) hitsBefore += t->hits;
  const std::uint64_t before = rs::bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.runFrame(kFrame);
    ++frames;
  }
  rs::bench::reportAllocationsPerFrame(state, before, frames);
  int hits = 0;
  for (const DrivingTarget* t : targets) hits += t->hits;
  int flying = 0;
  for (const Roket* l : launchers) {
    for (std::size_t i = 0; i < l->Roketlist.size(); ++i) {
      if (!ProjectilePool::isFree(*l->Roketlist.at(i))) ++flying;
    }
  }
  state.counters["rockets_in_flight"] = flying;
  state.counters["target_hits_per_frame"] =
      frames ? static_cast<double>(hits - hitsBefore) / static_cast<double>(frames) : 0.0;
  world.clear();
}
BENCHMARK(BM_RocketsAgainstDrivingTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
