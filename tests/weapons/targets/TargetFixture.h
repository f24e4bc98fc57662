#pragma once
// A headless world with physics, the tally and the mission's kill count, for targets to be
// shot at: shots are tagged bodies dropped into a target's trigger for one physics step.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "economy/Dbonus_Acast.h"
#include "economy/RegisterEconomy.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/MemoryPreferences.h"
#include "player/MissionSettings.h"
#include "player/PlayerFixture.h"
#include "weapons/EffectCopies.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/Explosion_destroy.h"

namespace rs::testing {

inline Registry& targetRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerEconomy(registry);
    registerWeapons(registry);
    registry.add<TestMission>("TestMission");
    registry.add<TestHeliAi>("TestHeliAi");
    return true;
  }();
  (void)filled;
  return registry;
}

class TargetWorld : public ::testing::Test {
 protected:
  TargetWorld() : world(targetRegistry()) {
    world.services().prefs = &prefs;
    world.services().physics = &physics;
    world.setFixedStepper(&physics);
    tally = &world.createEntity("Tally").addComponent<Dbonus_Acast>();
    settings = &world.createEntity("Mission").addComponent<TestMission>();
    // Pickups are prototypes: active roots under a hidden holder, so copies are shown.
    Entity& holder = world.createEntity("Prototypes");
    holder.setActive(false);
    cash = &world.createEntity("Cash", &holder);
    repair = &world.createEntity("Repair", &holder);
    refill = &world.createEntity("Refill", &holder);
    step();
  }
  ~TargetWorld() override {
    world.clear();
    // Class-wide state outlives a world: leave none behind for the next test.
    Dbonus_Acast::instance = nullptr;
    Dbonus_Acast::resetHandOver();
    MissionSettings::instance = nullptr;
    Enemy_Effects::instance = nullptr;
    EffectCopies::instance = nullptr;
    Explosion_destroy::count = 0;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.runFrame(world.time().fixedDeltaTime());
  }
  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }

  // A target entity tagged "E" with a trigger volume and the health component T.
  template <class T>
  T& target(const Vec3& position, const std::string& name = "Target") {
    Entity& e = world.createEntity(name);
    e.setTag("E");
    e.transform().setPosition(position);
    auto& trigger = e.addComponent<BoxCollider>();
    trigger.size = Vec3(4.0f);
    trigger.isTrigger = true;
    return e.addComponent<T>();
  }

  // Shots tagged `tag` entering the target's trigger, one per physics step.
  void hit(const Component& target, std::string_view tag, int times = 1) {
    for (int i = 0; i < times; ++i) hitTogether(target, tag, 1);
  }

  // Shots tagged `tag` entering the target's trigger in the same physics step: a blast that
  // touches it with several colliders.
  void hitTogether(const Component& target, std::string_view tag, int shots) {
    std::vector<Entity*> fired;
    for (int i = 0; i < shots; ++i) {
      Entity& shot = world.createEntity("Shot");
      shot.setTag(std::string(tag));
      shot.transform().setPosition(target.transform().position() + Vec3(0.1f * i, 0.0f, 0.0f));
      shot.addComponent<SphereCollider>().radius = 0.5f;
      shot.addComponent<Rigidbody>().useGravity = false;
      fired.push_back(&shot);
    }
    step();
    for (Entity* shot : fired) {
      shot->setActive(false);
      world.destroy(*shot);
    }
  }

  // Shown copies of a pickup prototype.
  int copiesOf(const Entity& prototype) const {
    std::vector<Entity*> all;
    world.allEntities(all);
    int count = 0;
    for (const Entity* e : all) {
      count += (e != &prototype && e->name() == prototype.name() && e->activeInHierarchy()) ? 1 : 0;
    }
    return count;
  }

  // The scene's explosion entity, which every death copies.
  Entity& sceneExplosion() {
    Entity& e = world.createEntity("Explosion");
    e.setTag("LL");
    e.transform().setPosition(Vec3(0.0f, -500.0f, 0.0f));
    e.addComponent<Explosion_destroy>();
    return e;
  }

  int bonus() const { return tally->Distruction_bonus; }
  int kills() const { return settings->Enemy_Kill_Count; }

  MemoryPreferences prefs;
  PhysicsWorld physics;
  World world;
  Dbonus_Acast* tally = nullptr;
  MissionSettings* settings = nullptr;
  Entity* cash = nullptr;
  Entity* repair = nullptr;
  Entity* refill = nullptr;
};

}  // namespace rs::testing
