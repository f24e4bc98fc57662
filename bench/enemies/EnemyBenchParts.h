#pragma once
// What the enemy benches share: the frame, the hull's strike counter, the timed physics step,
// the per-frame figure of a measured span and the jet's rocket.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "enemies/aircraft/AttackRunFire.h"
#include "enemies/aircraft/RocketMotor.h"
#include "enemies/sites/MissileBlast.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs::bench {

using Clock = std::chrono::steady_clock;

inline constexpr double kFrame = 0.02;  // one physics step per frame
inline constexpr float kPi = 3.14159265f;

// Counts what strikes the helicopter, as its hull would.
class StrikeCounter : public Component {
 public:
  int strikes = 0;
  void onCollisionEnter(const Collision& /*collision*/) override { ++strikes; }
};

// The physics world, with the time spent in its steps kept.
class TimedPhysics : public FixedStepper {
 public:
  PhysicsWorld physics;
  Clock::duration stepping{};

  void fixedStep(float step) override {
    const Clock::time_point begin = Clock::now();
    physics.fixedStep(step);
    stepping += Clock::now() - begin;
  }
};

inline double microsecondsPerFrame(Clock::duration span, std::int64_t frames) {
  return frames ? std::chrono::duration<double, std::micro>(span).count() / static_cast<double>(frames)
                : 0.0;
}

// The jet's rocket as its template builds it (the model and the sound aside): a fast body
// with a smoke trail, set off by its motor, bursting into a fireball on what it strikes or
// after 4 s. Hidden, as templates wait.
inline Entity& jetRocketPrototype(World& world) {
  Entity& burst = world.createEntity("Missile Burst");
  burst.setActive(false);
  for (const int sparks : {22, 2, 10, 14}) {
    Entity& part = world.createEntity("Part", &burst);
    auto& effect = part.addComponent<ParticleSystem>();
    effect.burstCount = sparks;
    effect.maxParticles = sparks + 4;
    effect.startLifetime = 0.7f;
    effect.startSpeed = 6.0f;
    effect.spread = 180.0f;
  }

  Entity& rocket = world.createEntity("Jet Rocket");
  rocket.setActive(false);
  rocket.setTag("R");
  auto& body = rocket.addComponent<Rigidbody>();
  body.mass = 2.0f;
  body.useGravity = false;
  body.continuous = true;
  rocket.addComponent<SphereCollider>().radius = 0.45f;
  rocket.addComponent<RocketMotor>().speed = 140.0f;
  auto& blast = rocket.addComponent<MissileBlast>();
  blast.lifetime = 4.0f;
  blast.burstSeconds = 3.0f;
  blast.destroyOnBurst = true;
  blast.Explo = &burst;
  Entity& smoke = world.createEntity("Smoke", &rocket);
  smoke.transform().setLocalPosition(Vec3(0.0f, 0.0f, -1.0f));
  auto& trail = smoke.addComponent<ParticleSystem>();
  trail.looping = true;
  trail.rateOverTime = 45.0f;
  trail.maxParticles = 140;
  trail.startLifetime = 1.2f;
  trail.worldSpace = true;
  return rocket;
}

// The flat ground of a bench scene: a slab `side` wide whose top is at height 0, tagged "G".
inline Entity& groundSlab(World& world, float side) {
  Entity& land = world.createEntity("Ground");
  land.setTag("G");
  land.transform().setPosition(Vec3(0.0f, -1.0f, 0.0f));
  land.addComponent<BoxCollider>().size = Vec3(side, 2.0f, side);
  return land;
}

// Jet `index` of `count` on a ring 800 out, stacked 5 up a jet, heading round the ring: its
// flight, its attack AI and its rail of `rocket`s, fired on its attack runs.
struct BenchJet {
  Entity* entity = nullptr;
  AttackAI* ai = nullptr;
  ShootGuideMissile* rail = nullptr;
};

inline BenchJet attackJet(World& world, int index, int count, Entity& rocket) {
  const float a = 2.0f * kPi * static_cast<float>(index) / static_cast<float>(count);
  Entity& e = world.createEntity("Jet " + std::to_string(index));
  e.setTag("E");
  e.transform().setPosition(
      Vec3(std::cos(a) * 800.0f, 120.0f + 5.0f * static_cast<float>(index), std::sin(a) * 800.0f));
  e.transform().setEulerAngles(Vec3(0.0f, -a * 180.0f / kPi, 0.0f));
  auto& body = e.addComponent<Rigidbody>();
  body.useGravity = false;
  body.mass = 6.0f;
  e.addComponent<BoxCollider>().size = Vec3(8.0f, 1.6f, 14.0f);
  auto& flight = e.addComponent<FlightSystem>();
  flight.speed = 60.0f;
  flight.thrust = 18.0f;
  flight.rollRate = 120.0f;
  flight.turnRate = 35.0f;
  flight.pitchRate = 35.0f;
  auto& ai = e.addComponent<AttackAI>();
  ai.attackRange = 520.0f;
  ai.breakDistance = 110.0f;
  ai.minClearance = 35.0f;
  Entity& muzzle = world.createEntity("Muzzle", &e);
  muzzle.transform().setLocalPosition(Vec3(0.0f, -0.8f, 8.5f));
  auto& rail = e.addComponent<ShootGuideMissile>();
  rail.shootPos = &muzzle;
  rail.missile = &rocket;
  rail.shootInterval = 1.0f;
  e.addComponent<AttackRunFire>();
  return {&e, &ai, &rail};
}

}  // namespace rs::bench
