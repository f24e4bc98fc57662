#pragma once
// A headless world with physics and the scenery classes, and the pieces the scenery meets:
// a sea, a floor, effect templates.

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/Water.h"
#include "scenery/PooledEffect.h"
#include "scenery/Scenery.h"

namespace rs::testing {

inline Registry& sceneryRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerRender(registry);
    registerAudio(registry);
    registerScenery(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

class SceneryWorld : public ::testing::Test {
 protected:
  SceneryWorld() : world(sceneryRegistry()) {
    world.services().physics = &physics;
    world.setFixedStepper(&physics);
  }
  ~SceneryWorld() override { world.clear(); }

  // Frames of one physics step each.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.runFrame(world.time().fixedDeltaTime());
  }
  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }

  // A hidden effect template: one particle burst, gone after `lifetime`.
  Entity& effectTemplate(const std::string& name, float lifetime) {
    Entity& e = world.createEntity(name);
    e.setActive(false);
    auto& particles = e.addComponent<ParticleSystem>();
    particles.burstCount = 10;
    particles.maxParticles = 10;
    e.addComponent<PooledEffect>().lifetime = lifetime;
    return e;
  }

  // A calm sea at `level`, or one with waves.
  Water& sea(float level, float waveHeight = 0.0f) {
    Entity& e = world.createEntity("Sea");
    e.transform().setPosition(Vec3(0.0f, level, 0.0f));
    Water& water = e.addComponent<Water>();
    water.waveHeight = waveHeight;
    return water;
  }

  // A solid slab whose top is at `top`.
  Entity& floor(float top, const std::string& name = "Floor") {
    Entity& e = world.createEntity(name);
    e.transform().setPosition(Vec3(0.0f, top - 1.0f, 0.0f));
    e.addComponent<BoxCollider>().size = Vec3(400.0f, 2.0f, 400.0f);
    return e;
  }

  World world;
  PhysicsWorld physics;
};

}  // namespace rs::testing
