#pragma once
// A headless world with the missile sites' classes, a player helicopter in the registry and
// builders for the pieces the site tests share: a missile template and the sites.

#include <string>
#include <vector>

#include "enemies/RegisterEnemies.h"
#include "enemies/sites/E_AirMissile.h"
#include "enemies/sites/MessaileAi.h"
#include "enemies/sites/MissileBlast.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerFixture.h"
#include "weapons/EffectCopies.h"
#include "weapons/RegisterWeapons.h"

namespace rs::testing {

inline Registry& sitesRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerWeapons(registry);
    registerEnemies(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

class SitesWorld : public PlayerWorld {
 protected:
  SitesWorld() : PlayerWorld(sitesRegistry()) {
    player = &world.createEntity("Player");
    player->setTag("P");
    player->transform().setPosition(Vec3(0.0f, 0.0f, 40.0f));
    GamePlayer_Selection::instance = &player->addComponent<GamePlayer_Selection>();
  }
  ~SitesWorld() override { EffectCopies::instance = nullptr; }

  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }

  // A hidden missile template tagged "R": no gravity, a small solid sphere and a warhead that
  // lasts `lifetime` seconds.
  Entity& missileTemplate(float lifetime = 60.0f) {
    Entity& m = world.createEntity("Missile");
    m.setTag("R");
    m.setActive(false);
    m.addComponent<Rigidbody>().useGravity = false;
    m.addComponent<SphereCollider>().radius = 0.3f;
    m.addComponent<MissileBlast>().lifetime = lifetime;
    return m;
  }

  // A site at the origin facing +z that scans every frame, sees far and engages anything
  // tagged "P" within 1000 units, launching from a rail 5 units ahead.
  template <class Site>
  Site& site(int magsize, float delay) {
    Entity& e = world.createEntity("Site");
    Entity& rail = world.createEntity("Rail", &e);
    rail.transform().setLocalPosition(Vec3(0.0f, 0.0f, 5.0f));
    Site& s = e.template addComponent<Site>();
    s.berrel = &rail;
    s.Bullet = &missileTemplate();
    s.Magsize = magsize;
    s.delt_time_fire = delay;
    s.cycle = 0;
    s.rangeofCounter = 0;
    s.rangeOfEncounter = 1e6f;
    s.rangeofview = 2000.0f;
    return s;
  }

  // The copies of the missile template that fly now.
  int missilesFlying() {
    std::vector<Entity*> shown;
    world.findAllWithTag("R", shown);
    return static_cast<int>(shown.size());
  }

  // How many log lines name `name`.
  int linesNaming(const std::string& name) {
    int n = 0;
    for (const std::string& line : world.log().lines()) n += line.find(name) != std::string::npos;
    return n;
  }

  Entity* player = nullptr;
};

}  // namespace rs::testing
