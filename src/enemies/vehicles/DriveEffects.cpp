/*
 * Turns the distance covered each frame into a speed that switches the dust and sets the engine
 * pitch; height changes do not count.
 */
#include "enemies/vehicles/DriveEffects.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void DriveEffects::start() {
  // Without this the first frame would measure the distance from the origin.
  lastPosition_ = transform().position();
  if (ParticleSystem* d = dust.get()) d->Stop();
}

void DriveEffects::update() {
  const float dt = time().deltaTime();
  if (dt <= 0.0f) return;  // paused: leave dust and engine as they are
  const Vec3 position = transform().position();
  Vec3 moved = position - lastPosition_;
  moved.y = 0.0f;
  lastPosition_ = position;
  speed_ = glm::length(moved) / dt;
  if (ParticleSystem* d = dust.get()) {
    const bool moving = speed_ > minSpeed;
    if (moving && !d->isPlaying()) d->Play();
    if (!moving && d->isPlaying()) d->Stop();
  }
  if (AudioSource* e = engine.get()) {
    // At 5 units per second the defaults give 0.8 + 0.2 = 1.0.
    e->pitch = std::min(idlePitch + speed_ * pitchPerSpeed, maxPitch);
  }
}

}  // namespace rs
