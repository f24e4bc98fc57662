#pragma once
// A headless world with the spawners' classes: hidden unit templates, spawn points, a look at
// the copies in play and at the log.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/RegisterEnemies.h"
#include "player/PlayerFixture.h"
#include "weapons/RegisterWeapons.h"

namespace rs::testing {

// Something else living on a spawner's entity, as the mission settings do.
class EntityNeighbour : public Component {};

inline Registry& spawnersRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerWeapons(registry);
    registerEnemies(registry);
    registry.add<EntityNeighbour>("EntityNeighbour");
    return true;
  }();
  (void)filled;
  return registry;
}

class SpawnersWorld : public PlayerWorld {
 protected:
  SpawnersWorld() : PlayerWorld(spawnersRegistry()) {}

  double now() const { return world.time().time(); }
  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }

  // A hidden unit template tagged `tag`.
  Entity& unitTemplate(const std::string& name, const std::string& tag = "E") {
    Entity& t = world.createEntity(name);
    t.setTag(tag);
    t.setActive(false);
    return t;
  }

  Entity& point(const std::string& name, const Vec3& at, float yaw = 0.0f) {
    Entity& p = world.createEntity(name);
    p.transform().setPosition(at);
    p.transform().setEulerAngles(Vec3(0.0f, yaw, 0.0f));
    return p;
  }

  // The copies in play that carry `tag`.
  std::vector<Entity*> units(const std::string& tag = "E") {
    std::vector<Entity*> found;
    world.findAllWithTag(tag, found);
    return found;
  }

  int logLinesWith(std::string_view text) {
    const auto& lines = world.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
};

}  // namespace rs::testing
