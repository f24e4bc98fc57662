#pragma once
// A headless world with physics for aircraft: a flat sea far below, bodies without gravity
// as the aircraft templates have them, and frames stepped at the fixed step.

#include <gtest/gtest.h>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "aircraft/RegisterAircraft.h"
#include "enemies/aircraft/RegisterAirRaids.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/launchers/RegisterLaunchers.h"

namespace rs::testing {

inline Registry& aircraftRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerAircraft(registry);
    registerLaunchers(registry);
    registerAirRaids(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

class AircraftWorld : public ::testing::Test {
 protected:
  AircraftWorld() : world(aircraftRegistry()) {
    world.services().physics = &physics;
    world.setFixedStepper(&physics);
  }
  ~AircraftWorld() override { world.clear(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.runFrame(world.time().fixedDeltaTime());
  }
  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }

  // Solid ground: a wide slab whose top is at `top`.
  Entity& ground(float top, const Vec3& centre = Vec3(0.0f),
                 const Vec3& size = Vec3(20000.0f, 2.0f, 20000.0f)) {
    Entity& e = world.createEntity("Ground");
    e.setTag("G");
    e.transform().setPosition(Vec3(centre.x, top - size.y * 0.5f, centre.z));
    e.addComponent<BoxCollider>().size = size;
    return e;
  }

  // An aeroplane (or a helicopter) with a body, its flight system and, when asked, its AI.
  FlightSystem& aircraft(const Vec3& position, bool withAI, bool helicopter = false,
                         const char* name = "Aircraft") {
    Entity& e = world.createEntity(name);
    e.transform().setPosition(position);
    Rigidbody& body = e.addComponent<Rigidbody>();
    body.useGravity = false;
    body.mass = 4.0f;
    e.addComponent<BoxCollider>().size = Vec3(6.0f, 1.5f, 6.0f);
    FlightSystem& flight = e.addComponent<FlightSystem>();
    flight.helicopter = helicopter;
    if (withAI) e.addComponent<AttackAI>();
    return flight;
  }

  Entity& point(const Vec3& position, const char* name = "Goal") {
    Entity& e = world.createEntity(name);
    e.transform().setPosition(position);
    return e;
  }

  PhysicsWorld physics;
  World world;
};

}  // namespace rs::testing
