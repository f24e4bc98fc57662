#pragma once
// A headless world with the enemy helicopters' classes, a player helicopter in the registry
// and builders for a parked gunship, its gun and a shot template.

#include <string>

#include "enemies/RegisterEnemies.h"
#include "enemies/helis/Eheli_Weaponsystem.h"
#include "enemies/helis/Heli_Control_AI.h"
#include "enemies/helis/RotorAI.h"
#include "platform/nav/RegisterNav.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerFixture.h"
#include "weapons/RegisterWeapons.h"

namespace rs::testing {

inline Registry& helisRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerNav(registry);
    registerWeapons(registry);
    registerEnemies(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

class HelisWorld : public PlayerWorld {
 protected:
  HelisWorld() : PlayerWorld(helisRegistry()) {
    player = &world.createEntity("Player");
    player->setTag("P");
    GamePlayer_Selection::instance = &player->addComponent<GamePlayer_Selection>();
    player->transform().setPosition(Vec3(0.0f, 0.0f, 1000.0f));
  }

  float stepSeconds() const { return world.time().fixedDeltaTime(); }
  void seconds(float s) { step(static_cast<int>(s / stepSeconds() + 0.5f)); }

  // A gunship's AI with both rotors and an engine sound, at `position`, facing +z. Without
  // `withBody` it has no model to lift, so only its engine and flight are seen.
  Heli_Control_AI& gunship(const Vec3& position, bool withBody = false) {
    Entity& e = world.createEntity("Gunship");
    e.setTag("E");
    e.transform().setPosition(position);
    Heli_Control_AI& ai = e.addComponent<Heli_Control_AI>();
    ai.MainRotorController = &world.createEntity("Main Rotor", &e).addComponent<RotorAI>();
    ai.SubRotorController = &world.createEntity("Tail Rotor", &e).addComponent<RotorAI>();
    ai.HelicopterSound = &e.addComponent<AudioSource>();
    if (withBody) {
      Rigidbody& body = e.addComponent<Rigidbody>();
      body.mass = 3.0f;
      body.useGravity = false;
      e.addComponent<BoxCollider>();
      ai.HelicopterModel = &body;
    }
    return ai;
  }

  // A hidden shot template: a small solid sphere without gravity.
  Entity& shotTemplate() {
    Entity& shot = world.createEntity("Shot");
    shot.setTag("B");
    shot.setActive(false);
    shot.addComponent<Rigidbody>().useGravity = false;
    shot.addComponent<SphereCollider>().radius = 0.2f;
    return shot;
  }

  // A gun at the origin facing +z that scans every frame, with a 30-degree cone, a firing
  // distance of 100 and `magsize` shots, its muzzle 2 units ahead.
  Eheli_Weaponsystem& gun(int magsize = 4, float delay = 1.0f) {
    Entity& e = world.createEntity("Gun Heli");
    Entity& muzzle = world.createEntity("Muzzle", &e);
    muzzle.transform().setLocalPosition(Vec3(0.0f, 0.0f, 2.0f));
    Eheli_Weaponsystem& g = e.addComponent<Eheli_Weaponsystem>();
    g.berrel = &muzzle;
    g.Bullet = &shotTemplate();
    g.Magsize = magsize;
    g.delt_time_fire = delay;
    g.cycle = 0;
    g.rangeofCounter = 0;
    g.LockedObjectAngle = 30.0f;
    g.distnce = 100;
    return g;
  }

  int shotsFlying() {
    std::vector<Entity*> shown;
    world.findAllWithTag("B", shown);
    return static_cast<int>(shown.size());
  }

  int linesNaming(const std::string& text) {
    int n = 0;
    for (const std::string& line : world.log().lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  Entity* player = nullptr;
};

}  // namespace rs::testing
