#pragma once
// A headless world with physics for the moving enemies: cars on four wheel colliders, waypoint
// loops, patrol routes, and a look at the log.

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "enemies/RegisterEnemies.h"
#include "enemies/vehicles/PatrolRoute.h"
#include "enemies/vehicles/SelfDrive.h"
#include "platform/math/HeightField.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "player/PlayerFixture.h"

namespace rs::testing {

inline Registry& vehiclesRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerEnemies(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

struct TestCar {
  Entity* root = nullptr;
  SelfDrive* drive = nullptr;
  Rigidbody* body = nullptr;
  WheelCollider* wheels[4] = {};  // FL, FR, BL, BR
};

class VehicleWorld : public PlayerWorld {
 protected:
  VehicleWorld() : PlayerWorld(vehiclesRegistry()) {}

  // A car facing +z whose drive follows the loop tagged `path`. With `physical` it is a
  // 150 kg body on real wheels; without, a bare frame whose wheels are not simulated, for
  // looking at the drive's steps one by one.
  TestCar car(const Vec3& at, const std::string& path = "WP1", bool physical = true) {
    TestCar c;
    c.root = &world.createEntity("Jeep");
    c.root->transform().setPosition(at);
    if (physical) {
      c.body = &c.root->addComponent<Rigidbody>();
      c.body->mass = 150.0f;
      c.body->drag = 0.25f;
      c.body->angularDrag = 0.5f;
      Entity& hull = world.createEntity("Hull", c.root);
      hull.transform().setLocalPosition(Vec3(0.0f, 0.7f, 0.0f));
      hull.addComponent<BoxCollider>().size = Vec3(1.8f, 0.8f, 3.6f);
    }
    const char* colliders[] = {"FL", "FR", "BL", "BR"};
    const char* models[] = {"fl_wheel", "fr_wheel", "rl_wheel", "rr_wheel"};
    const Vec3 spots[] = {{-0.9f, 0.0f, 1.3f}, {0.9f, 0.0f, 1.3f}, {-0.9f, 0.0f, -1.3f},
                          {0.9f, 0.0f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
      Entity& w = world.createEntity(colliders[i], c.root);
      w.transform().setLocalPosition(spots[i]);
      c.wheels[i] = &w.addComponent<WheelCollider>();
      c.wheels[i]->radius = 0.4f;
      Entity& m = world.createEntity(models[i], c.root);
      m.transform().setLocalPosition(spots[i]);
    }
    c.drive = &c.root->addComponent<SelfDrive>();
    c.drive->TargetCar = c.root;
    c.drive->Waypoint_tag = path;
    c.drive->bodyTorqe = 40.0f;
    return c;
  }

  // A waypoint loop: a root tagged `tag` with one child node per point.
  Entity& loop(const std::string& tag, std::initializer_list<Vec3> points) {
    Entity& root = world.createEntity("Loop " + tag);
    root.setTag(tag);
    int i = 0;
    for (const Vec3& p : points) {
      Entity& node = world.createEntity("Node " + std::to_string(i++), &root);
      node.transform().setPosition(p);
    }
    return root;
  }

  // A static box standing on the ground.
  Entity& wall(const Vec3& centre, const Vec3& size, float yaw = 0.0f) {
    Entity& w = world.createEntity("Wall");
    w.transform().setPosition(centre);
    w.transform().setEulerAngles(Vec3(0.0f, yaw, 0.0f));
    w.addComponent<BoxCollider>().size = size;
    return w;
  }

  // Rolling ground, 240 units a side, centred on the origin, no higher than `height`.
  Entity& hills(float height) {
    auto field = std::make_shared<HeightField>();
    field->resolution = 61;
    field->size = 240.0f;
    field->heights.resize(61 * 61);
    for (int z = 0; z < 61; ++z) {
      for (int x = 0; x < 61; ++x) {
        field->heights[static_cast<std::size_t>(z * 61 + x)] =
            height * 0.5f * (std::sin(static_cast<float>(x) * 0.35f) * std::cos(static_cast<float>(z) * 0.3f) + 1.0f);
      }
    }
    Entity& land = world.createEntity("Land");
    land.setTag("G");
    land.transform().setPosition(Vec3(-120.0f, 0.0f, -120.0f));
    land.addComponent<TerrainCollider>().heightField = field;
    return land;
  }

  // Lines of the log that contain `text`.
  int logged(const std::string& text) {
    int n = 0;
    for (const std::string& line : world.log().lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }
};

}  // namespace rs::testing
