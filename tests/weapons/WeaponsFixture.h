#pragma once
// A headless world with the player's and the weapons' classes, physics and preferences in
// memory, and small builders for the pieces the weapon tests share: tagged targets, a bullet
// template and a trigger that records what entered it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/RegisterEconomy.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/MemoryPreferences.h"
#include "player/GamePlayer_Selection.h"
#include "player/PlayerFixture.h"
#include "weapons/B_R_Remove.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/helita.h"

namespace rs::testing {

// Records the tags of the colliders that enter its trigger.
class TriggerRecorder : public Component {
 public:
  std::vector<std::string> entered;
  void onTriggerEnter(Collider& other) override { entered.push_back(other.tag()); }
};

inline Registry& weaponsRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerWeapons(registry);
    registerEconomy(registry);  // the tally that reloads and kills add to
    registry.add<TriggerRecorder>("TriggerRecorder");
    return true;
  }();
  (void)filled;
  return registry;
}

class WeaponsWorld : public ::testing::Test {
 protected:
  WeaponsWorld() : world(weaponsRegistry()) {
    world.services().prefs = &prefs;
    world.services().physics = &physics;
    world.setFixedStepper(&physics);
  }
  ~WeaponsWorld() override {
    world.clear();
    // Class-wide state outlives a world: leave none behind for the next test.
    helita::instance = nullptr;
    GamePlayer_Selection::instance = nullptr;
  }

  // Frames of `seconds` each (one physics step at the default).
  void step(int frames = 1, double seconds = 0.02) {
    for (int i = 0; i < frames; ++i) world.runFrame(seconds);
  }

  Entity& tagged(const std::string& name, const std::string& tag, const Vec3& at) {
    Entity& e = world.createEntity(name);
    e.setTag(tag);
    e.transform().setPosition(at);
    return e;
  }

  // A hidden bullet template: a small sphere tagged "A" on a body without gravity, returning
  // to its pool after `dely` seconds unless it hits something.
  Entity& bulletTemplate(float dely = 2.0f) {
    Entity& shot = world.createEntity("Bullet");
    shot.setTag("A");
    auto& body = shot.addComponent<Rigidbody>();
    body.useGravity = false;
    shot.addComponent<SphereCollider>().radius = 0.2f;
    auto& remove = shot.addComponent<B_R_Remove>();
    remove.Dely = dely;
    remove.Rdbody = &body;
    shot.setActive(false);
    return shot;
  }

  MemoryPreferences prefs;
  PhysicsWorld physics;
  World world;
};

}  // namespace rs::testing
