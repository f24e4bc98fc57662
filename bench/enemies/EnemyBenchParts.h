#pragma once
// What the enemy benches share: the frame, the hull's strike counter, the timed physics step,
// the per-frame figure of a measured span and the jet's rocket.

#include <chrono>
#include <cstdint>

#include "enemies/aircraft/RocketMotor.h"
#include "enemies/sites/MissileBlast.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"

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

}  // namespace rs::bench
