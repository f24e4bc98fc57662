#pragma once
// A headless world with physics and the navigation components, and helpers for scenery built
// from boxes and height fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/HeightField.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMover.h"
#include "platform/nav/RegisterNav.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"

namespace rs::test {

class NavTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  NavTest() {
    registerPhysics(registry_);
    registerNav(registry_);
    world_ = std::make_unique<World>(registry_);
    physics_.attachTo(*world_);
  }
  ~NavTest() override { world_.reset(); }

  World& world() { return *world_; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world_->runFrame(kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

  Entity& entityAt(const std::string& name, const Vec3& position) {
    Entity& e = world_->createEntity(name);
    e.transform().setPosition(position);
    return e;
  }

  // A solid box whose faces are `size` apart, centred at `centre`.
  BoxCollider& box(const std::string& name, const Vec3& centre, const Vec3& size) {
    auto& c = entityAt(name, centre).addComponent<BoxCollider>();
    c.size = size;
    return c;
  }

  // Flat ground 100 x 100 about the origin, top at y = 0.
  void ground() { box("Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(100.0f, 1.0f, 100.0f)); }

  NavMeshSurface& surface(const Vec3& centre = Vec3(0.0f), const Vec3& size = Vec3(100.0f, 40.0f, 100.0f)) {
    auto& s = entityAt("Surface", centre).addComponent<NavMeshSurface>();
    s.size = size;
    s.cellSize = 0.25f;
    s.agentRadius = 0.5f;
    s.minHeight = -1.0f;
    return s;
  }

  NavMover& mover(const Vec3& at, const std::string& name = "Walker") {
    auto& m = entityAt(name, at).addComponent<NavMover>();
    m.speed = 5.0f;
    m.angularSpeed = 360.0f;
    m.stoppingDistance = 0.3f;
    return m;
  }

  // Log lines that contain `text`.
  int logLines(std::string_view text) {
    int n = 0;
    for (const std::string& line : world_->log().lines()) {
      if (line.find(text) != std::string::npos) ++n;
    }
    return n;
  }

  static float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
  }

 private:
  // In this order: the world (whose teardown unregisters colliders) dies before the physics.
  Registry registry_;
  PhysicsWorld physics_;
  std::unique_ptr<World> world_;
};

}  // namespace rs::test
