#pragma once
// A bomber's bay in a headless world with the tally and the mission settings: a bay whose
// aiming part looks straight down from `kHeight`, a hidden bomb template on a falling body,
// and a ground slab far below (or none) for the aim ray to meet.

#include <gtest/gtest.h>

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/Label.h"
#include "weapons/RoketRemove.h"
#include "weapons/bombs/booming.h"
#include "weapons/targets/TargetFixture.h"

namespace rs::testing {

class BombBayWorld : public TargetWorld {
 protected:
  static constexpr float kHeight = 200.0f;  // a fall of about 6.4 s

  ~BombBayWorld() override { BombBay::instance = nullptr; }

  // A bomb that lives `dely` seconds unless it lands: a small trigger capsule tagged "O"
  // that bursts on the ground into a blast of `blast` units.
  Entity& bombTemplate(float dely = 30.0f, float blast = 6.0f) {
    Entity& bomb = world.createEntity("Bomb");
    bomb.setTag("O");
    auto& body = bomb.addComponent<Rigidbody>();
    auto& capsule = bomb.addComponent<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.4f;
    Entity& look = world.createEntity("Look", &bomb);
    Entity& mud = world.createEntity("Mud", &bomb);
    mud.setActive(false);
    Entity& splash = world.createEntity("Splash", &bomb);
    splash.setActive(false);
    auto& remove = bomb.addComponent<RoketRemove>();
    remove.Isbomb = true;
    remove.Dely = dely;
    remove.AA = &body;
    remove.coll = &capsule;
    remove.bullet = &look;
    remove.mud = &mud;
    remove.water = &splash;
    remove.Orgradious = 0.4f;
    remove.Updateradious = blast;
    bomb.setActive(false);
    return bomb;
  }

  // A slab of `tag` whose top is at y = 0 under the bay.
  Entity& ground(const std::string& tag = "G") {
    Entity& slab = world.createEntity(tag == "W" ? "Sea" : "Ground");
    slab.setTag(tag);
    slab.transform().setPosition(Vec3(0.0f, -1.0f, 0.0f));
    slab.addComponent<BoxCollider>().size = Vec3(400.0f, 2.0f, 400.0f);
    return slab;
  }

  // The bay with its marker, its aiming part (the bay itself, pitched down) and its label;
  // not yet started.
  booming& makeBay(bool withBomb = true, bool withRelease = true) {
    Entity& root = world.createEntity("Bomber");
    root.transform().setPosition(Vec3(0.0f, kHeight, 0.0f));
    Entity& bayEntity = world.createEntity("Bomb Bay", &root);
    bayEntity.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));  // nose down: straight down
    Entity& release = world.createEntity("Release", &root);
    release.transform().setLocalPosition(Vec3(0.0f, -2.0f, 0.0f));
    marker = &world.createEntity("Aim Marker");
    marker->transform().setPosition(Vec3(5.0f, 5.0f, 5.0f));
    label = &world.createEntity("Count").addComponent<Label>();
    label->text = "?";
    booming& b = bayEntity.addComponent<booming>();
    if (withBomb) b.Messaile = &bombTemplate();
    if (withRelease) b.berrel = &release;
    b.Aim = marker;
    b.AA = &bayEntity;
    b.M_countText = label;
    return b;
  }

  // Bombs of the pool in the air.
  static int falling(const booming& b) {
    int n = 0;
    for (std::size_t i = 0; i < b.Roketlist.size(); ++i) {
      if (!ProjectilePool::isFree(*b.Roketlist.at(i))) ++n;
    }
    return n;
  }

  int cost() const { return tally->Ammo_Cast; }

  Entity* marker = nullptr;
  Label* label = nullptr;
};

}  // namespace rs::testing
