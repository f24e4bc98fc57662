#pragma once
// A headless world for the missile launchers: missile templates (a hidden, gravity-free body
// with a tag), missile data, a launcher at the origin facing +z, and counts of the missiles
// in the air.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "weapons/WeaponData.h"
#include "weapons/WeaponsFixture.h"
#include "weapons/launchers/HeliMessile.h"
#include "weapons/launchers/Multimissile.h"

namespace rs::testing {

class LaunchersWorld : public WeaponsWorld {
 protected:
  static constexpr double kFrame = 0.02;  // one physics step per frame

  LaunchersWorld() {
    data->Megsize = 4;
    data->M_U_Speed = 50.0f;
    data->M_F_Speed = 2.0f;
    data->Range = 10000;  // squared: 100 units
  }
  ~LaunchersWorld() override {
    HeliMessile::instance = nullptr;
    Multimissile::instance = nullptr;
  }

  // A hidden missile template. A light body, so the racks' small pushes show in a few frames.
  Entity& missileTemplate(const std::string& tag, float mass = 0.02f) {
    Entity& missile = world.createEntity("Missile " + tag);
    missile.setTag(tag);
    auto& body = missile.addComponent<Rigidbody>();
    body.useGravity = false;
    body.mass = mass;
    missile.setActive(false);
    return missile;
  }

  Entity& launcherEntity(const std::string& name = "Rack") { return world.createEntity(name); }

  // Missiles (or anything) bearing `tag` that are in the air now.
  std::size_t inAir(const std::string& tag) {
    found.clear();
    world.findAllWithTag(tag, found);
    return found.size();
  }

  // The first missile bearing `tag` that is in the air, or null.
  Entity* firstInAir(const std::string& tag) { return world.findWithTag(tag); }

  std::shared_ptr<Messile_Sobject> data = std::make_shared<Messile_Sobject>();
  std::vector<Entity*> found;
};

}  // namespace rs::testing
