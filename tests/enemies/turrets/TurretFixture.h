#pragma once
// A headless world with the enemies' classes, a player helicopter registered as the player
// (tagged "P", in the player registry) and a hidden shell template for the pooled shooters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/EnemyShot.h"
#include "enemies/RegisterEnemies.h"
#include "enemies/vehicles/SelfDrive.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerFixture.h"

namespace rs::testing {

inline Registry& turretRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerEnemies(registry);
    // The gunners' tests drive a unit; the drive is registered with the vehicles once they
    // have it.
    if (!registry.find(typeid(SelfDrive))) registry.add<SelfDrive>("SelfDrive");
    return true;
  }();
  (void)filled;
  return registry;
}

class TurretWorld : public PlayerWorld {
 protected:
  TurretWorld() : PlayerWorld(turretRegistry()) {
    player = &world.createEntity("Gazzel");
    player->setTag("P");
    player->addComponent<GamePlayer_Selection>();
    shell = &world.createEntity("Shell");
    shell->setTag("cm");
    shell->setActive(false);
    shell->addComponent<Rigidbody>().useGravity = false;
    shell->addComponent<SphereCollider>().radius = 0.3f;
    shell->addComponent<EnemyShot>().lifetime = 30.0f;
  }

  void placePlayer(const Vec3& at) { player->transform().setPosition(at); }

  // A shooter of class T on a new entity at `at`, with a hidden body child.
  template <class T>
  T& shooter(const Vec3& at = Vec3(0.0f)) {
    Entity& e = world.createEntity("Turret");
    e.transform().setPosition(at);
    Entity& look = world.createEntity("Body", &e);
    T& c = e.addComponent<T>();
    c.body = &look;
    return c;
  }

  int shown(const std::string& tag) {
    std::vector<Entity*> found;
    world.findAllWithTag(tag, found);
    return static_cast<int>(found.size());
  }

  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }

  Entity* player = nullptr;
  Entity* shell = nullptr;
};

}  // namespace rs::testing
