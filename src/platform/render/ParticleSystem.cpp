/*
 * Simulates a fixed pool of short-lived particles, of which the first `count_` entries are alive.
 * `Play` arms a cycle, and each `update` passes its time step to `simulate`, which emits what is
 * due, then ages and moves the living. `Emit` can also be called directly, playing or not. Colour
 * and size are not stored but worked out from a particle's age on request.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void ParticleSystem::awake() {
  // Seeded from the entity's creation order: a replay shows the same smoke.
  rng_ = 0x9E3779B97F4A7C15ULL ^ (entity().serial() * 0xBF58476D1CE4E5B9ULL);
  reservePool();
}

void ParticleSystem::onEnable() {
  Drawable::onEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::onDisable() {
  Drawable::onDisable();
  // A pooled effect shown again elsewhere must not bring back the sparks of its last use.
  Clear();
  // Without `playOnAwake` the effect then stays quiet after being enabled again, until `Play` is
  // called.
  playing_ = false;
}

void ParticleSystem::reservePool() {
  const auto cap = static_cast<std::size_t>(std::max(0, maxParticles));
  if (particles_.size() != cap) {
    particles_.resize(cap);
    // Shrinking the pool cuts off its tail, so the living count must not reach past the new end.
    count_ = std::min(count_, cap);
  }
}

float ParticleSystem::random01() {
  // xorshift64*: cheap and good enough for sparks.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  const std::uint64_t r = rng_ * 0x2545F4914F6CDD1DULL;
  // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
  return static_cast<float>(r >> 40) / static_cast<float>(1ULL << 24);
}

// Restarts the cycle but leaves living particles alone; the burst comes with the next step of
// positive length.
void ParticleSystem::Play() {
  reservePool();
  playing_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  burstDone_ = false;
}

// Ends emission only: living particles go on until their lifetime runs out.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  reservePool();
  const Transform& t = transform();
  const Vec3 origin = worldSpace ? t.position() : Vec3(0.0f);
  const Quat rotation = worldSpace ? t.rotation() : Quat(1.0f, 0.0f, 0.0f, 0.0f);
  const float cosSpread = std::cos(std::clamp(spread, 0.0f, 180.0f) * kDegToRad);
  // When the pool is full the rest of the request is dropped.
  for (int i = 0; i < count && count_ < particles_.size(); ++i) {
    Particle& p = particles_[count_++];
    // A direction uniformly inside the cone around +z.
    const float cosTheta = 1.0f - random01() * (1.0f - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random01() * 6.2831853f;
    const Vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    const Vec3 dir = rotation * local;
    Vec3 offset(0.0f);
    if (shapeRadius > 0.0f) {
      // Each axis ranges from -`shapeRadius` to `shapeRadius`, so the start points fill a cube.
      offset = Vec3(random01() - 0.5f, random01() - 0.5f, random01() - 0.5f) * (2.0f * shapeRadius);
    }
    p.position = origin + offset;
    p.velocity = dir * (startSpeed * (1.0f - speedVariation * random01()));
    p.age = 0.0f;
    // The floor keeps the divisions by lifetime in `colorOf` and `sizeOf` away from zero.
    p.lifetime = std::max(0.01f, startLifetime * (1.0f - lifetimeVariation * random01()));
    p.sizeScale = 1.0f - sizeVariation * random01();
  }
}

void ParticleSystem::update() {
  simulate(unscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  if (playing_) {
    if (!burstDone_) {
      burstDone_ = true;
      Emit(burstCount);
    }
    // Carries fractions between steps: at 50 per second and 0.016 s the debt is 0.8, emitting
    // none, then 1.6, emitting one and keeping 0.6.
    emitDebt_ += rateOverTime * dt;
    const int due = static_cast<int>(emitDebt_);
    if (due > 0) {
      Emit(due);
      emitDebt_ -= static_cast<float>(due);
    }
    cycleTime_ += dt;
    if (cycleTime_ >= duration) {
      if (looping) {
        // Keeps the overshoot: a cycle of 1 s reaching 1.05 goes on from 0.05. The lower bound
        // avoids a remainder by zero.
        cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
        burstDone_ = false;
      } else {
        playing_ = false;
      }
    }
  }
  const Vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
  // Without the clamp a large `drag` times step would turn the velocity around.
  const float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  std::size_t i = 0;
  while (i < count_) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Swap-remove: order does not matter for additive or faint smoke.
      p = particles_[--count_];
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    ++i;
  }
}

Color ParticleSystem::colorOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return Color{startColor.r + (endColor.r - startColor.r) * t,
               startColor.g + (endColor.g - startColor.g) * t,
               startColor.b + (endColor.b - startColor.b) * t,
               startColor.a + (endColor.a - startColor.a) * t};
}

float ParticleSystem::sizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return (startSize + (endSize - startSize) * t) * p.sizeScale;
}

}  // namespace rs
