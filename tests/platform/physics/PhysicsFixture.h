#pragma once
// A headless world with physics: World + Registry + PhysicsWorld, and a component that writes
// down every trigger and collision hook it receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace rs::test {

// Lines like "enter trigger Ball" in the order the hooks ran, shared by all recorders.
class ContactRecorder : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  Collision lastCollision;

  void onTriggerEnter(Collider& other) override { note("enter trigger", other); }
  void onTriggerExit(Collider& other) override { note("exit trigger", other); }
  void onCollisionEnter(const Collision& c) override {
    lastCollision = c;
    note("enter collision", *c.collider);
  }
  void onCollisionExit(const Collision& c) override { note("exit collision", *c.collider); }

 private:
  void note(const char* what, Collider& other) {
    if (journal) journal->push_back(entity().name() + ": " + what + " " + other.entity().name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    registerPhysics(registry_);
    registry_.add<ContactRecorder>("ContactRecorder");
    world_ = std::make_unique<World>(registry_);
    world_->services().physics = &physics_;
    world_->setFixedStepper(&physics_);
  }
  ~PhysicsTest() override { world_.reset(); }

  World& world() { return *world_; }
  Registry& registry() { return registry_; }
  PhysicsWorld& physics() { return physics_; }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world_->runFrame(0.02);
  }

  Entity& entityAt(const std::string& name, const Vec3& position, Entity* parent = nullptr) {
    Entity& e = world_->createEntity(name, parent);
    e.transform().setPosition(position);
    return e;
  }

  ContactRecorder& record(Entity& e) {
    auto& r = e.addComponent<ContactRecorder>();
    r.journal = &journal_;
    return r;
  }

  Rigidbody& body(Entity& e, bool gravity = true) {
    auto& rb = e.addComponent<Rigidbody>();
    rb.useGravity = gravity;
    return rb;
  }

  SphereCollider& sphere(Entity& e, float radius, bool trigger = false) {
    auto& c = e.addComponent<SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
  }

  BoxCollider& box(Entity& e, const Vec3& size, bool trigger = false) {
    auto& c = e.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }

  // A wide static floor whose top is at y = 0.
  Entity& ground() {
    Entity& g = entityAt("Ground", Vec3(0.0f, -0.5f, 0.0f));
    box(g, Vec3(200.0f, 1.0f, 200.0f));
    g.setTag("G");
    return g;
  }

  std::vector<std::string> journal_;

 private:
  // Declared in this order so the world (whose teardown unregisters colliders) dies first.
  Registry registry_;
  PhysicsWorld physics_;
  std::unique_ptr<World> world_;
};

}  // namespace rs::test
