#pragma once
// A headless world for the patrol gunship: the player, a gunship with its own colliders
// (body, hit volume and a nose part its feelers must look past), routes and obstacles.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "enemies/RegisterEnemies.h"
#include "enemies/patrol/HelicopterBehaviour.h"
#include "enemies/patrol/HelicopterBehaviourF.h"
#include "enemies/vehicles/PatrolRoute.h"
#include "platform/math/HeightField.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "player/PlayerFixture.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs::testing {

// What struck the entity it sits on, by the striking collider's tag.
class StrikeLog : public Component {
 public:
  std::vector<std::string> tags;
  void onCollisionEnter(const Collision& collision) override {
    if (collision.collider) tags.push_back(collision.collider->tag());
  }
};

inline Registry& patrolRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerWeapons(registry);
    registerEnemies(registry);
    registry.add<StrikeLog>("StrikeLog");
    return true;
  }();
  (void)filled;
  return registry;
}

struct Gunship {
  Entity* root = nullptr;
  HelicopterBehaviour* patrol = nullptr;
  HelicopterBehaviourF* attack = nullptr;
  ShootGuideMissile* rail = nullptr;
  Rigidbody* body = nullptr;
};

class PatrolWorld : public PlayerWorld {
 protected:
  using State = HelicopterBehaviourF::HeliState;

  PatrolWorld() : PlayerWorld(patrolRegistry()) {}

  Entity& makePlayer(const Vec3& at) {
    Entity& p = world.createEntity("Player");
    p.setTag("P");
    p.transform().setPosition(at);
    return p;
  }

  // A gunship at `at` facing +z, flown by code on a kinematic body. Both behaviours are on,
  // as content places them: the attack waits for the patrol's hand-over.
  Gunship gunship(const Vec3& at) {
    Gunship g;
    g.root = &world.createEntity("Gunship");
    g.root->setTag("E");
    g.root->transform().setPosition(at);
    g.body = &g.root->addComponent<Rigidbody>();
    g.body->isKinematic = true;
    g.body->useGravity = false;
    g.root->addComponent<BoxCollider>().size = Vec3(3.0f, 3.0f, 10.0f);
    auto& volume = g.root->addComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(8.0f, 5.0f, 14.0f);
    Entity& nose = world.createEntity("Nose", g.root);
    nose.transform().setLocalPosition(Vec3(0.0f, 0.0f, 6.0f));
    nose.addComponent<SphereCollider>().radius = 1.5f;
    g.rail = &g.root->addComponent<ShootGuideMissile>();
    g.patrol = &g.root->addComponent<HelicopterBehaviour>();
    g.attack = &g.root->addComponent<HelicopterBehaviourF>();
    return g;
  }

  // A gunship already attacking: no patrol, attack on in `state`.
  Gunship attacker(const Vec3& at, State state = State::Attack) {
    Gunship g = gunship(at);
    g.patrol->setEnabled(false);
    g.attack->setEnabled(true);
    g.attack->heliState = state;
    return g;
  }

  PatrolRoute& route(std::initializer_list<Vec3> points, bool pingPong) {
    Entity& root = world.createEntity("Route");
    PatrolRoute& r = root.addComponent<PatrolRoute>();
    r.pingPong = pingPong;
    int i = 0;
    for (const Vec3& p : points) {
      Entity& e = world.createEntity("Point " + std::to_string(i++), &root);
      e.transform().setPosition(p);
      r.patrolPoints.emplace_back(&e.addComponent<PatrolPoint>());
    }
    return r;
  }

  // A static box, tagged `tag`.
  Entity& box(const Vec3& centre, const Vec3& size, const std::string& tag = "G") {
    Entity& b = world.createEntity("Box");
    b.setTag(tag);
    b.transform().setPosition(centre);
    b.addComponent<BoxCollider>().size = size;
    return b;
  }

  // Ground tagged "G", `size` a side centred on the origin, its height at (x, z) given by
  // `height`. Returns the field for looking the surface up.
  std::shared_ptr<HeightField> terrain(float size, const std::function<float(float, float)>& height) {
    auto field = std::make_shared<HeightField>();
    field->resolution = 101;
    field->size = size;
    field->heights.resize(101 * 101);
    for (int z = 0; z < 101; ++z) {
      for (int x = 0; x < 101; ++x) {
        field->heights[static_cast<std::size_t>(z * 101 + x)] =
            height(static_cast<float>(x) * field->cell() - size * 0.5f,
                   static_cast<float>(z) * field->cell() - size * 0.5f);
      }
    }
    Entity& land = world.createEntity("Land");
    land.setTag("G");
    land.transform().setPosition(Vec3(-size * 0.5f, 0.0f, -size * 0.5f));
    land.addComponent<TerrainCollider>().heightField = field;
    return field;
  }

  int logged(const std::string& text) {
    int n = 0;
    for (const std::string& line : world.log().lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  float now() const { return static_cast<float>(world.time().time()); }
  int frames(float seconds) const {
    return static_cast<int>(seconds / world.time().fixedDeltaTime() + 0.5f);
  }
};

}  // namespace rs::testing
