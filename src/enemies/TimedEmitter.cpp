/*
 * Fires pooled shots at the player on a timer. The pool is filled once at start; each update then
 * finds the player, refreshes the velocity estimate and, when the interval has passed and the
 * player is in range, calls FireAt with both. The estimate is made before the range test, so it is
 * already current when the player comes into range.
 */
#include "enemies/TimedEmitter.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/TargetScan.h"

namespace rs {

void TimedEmitter::start() {
  sinceShot_ = interval;  // the first shot goes as soon as the player comes near
  const Entity* source = projectile.get();
  if (!source) {
    log("TimedEmitter on " + entity().name() + ": no projectile template, it holds fire");
    return;
  }
  pool_.fill(world(), source, poolSize);
}

void TimedEmitter::update() {
  const float dt = time().deltaTime();
  sinceShot_ += dt;
  Entity* target = findPlayer(world(), PlayerSource::Tag);
  if (!target) {
    tracked_ = nullptr;
    return;
  }
  trackTarget(*target, dt);
  if (dt <= 0.0f || sinceShot_ < interval) return;  // no fire while time stands still
  const Vec3 from = muzzle ? muzzle->transform().position() : transform().position();
  if (glm::length(target->transform().position() - from) > range) return;
  // The timer restarts before the outcome is known, so a shot lost to an empty pool still costs a
  // full interval.
  sinceShot_ = 0.0f;
  FireAt(target->transform().position(), targetVelocity_);
}

void TimedEmitter::onDestroy() { pool_.release(world()); }

bool TimedEmitter::FireAt(const Vec3& targetPosition, const Vec3& targetVelocity) {
  Rigidbody* shot = pool_.firstFree();
  if (!shot) return false;
  const Vec3 from = muzzle ? muzzle->transform().position() : transform().position();
  // A target 240 units off at speed 120 gives a flight of 2 seconds; with lead 0.7 the aim point
  // lies 1.4 seconds of motion ahead. A speed of zero or less divides by 1 instead.
  const float flight = glm::length(targetPosition - from) / (speed > 0.0f ? speed : 1.0f);
  Vec3 direction = normalizedOrZero(targetPosition + targetVelocity * (flight * lead) - from);
  if (direction == Vec3(0.0f)) direction = transform().rotation() * axis::forward;
  // Aim error: a small random turn about the shot's own side and up axes.
  const Quat aim = lookRotation(direction);
  const Quat error = angleAxis(random().range(-spread, spread), aim * axis::up) *
                     angleAxis(random().range(-spread, spread), aim * axis::right);
  direction = error * direction;
  ProjectilePool::launch(*shot, from, lookRotation(direction), direction * speed);
  shot->setAngularVelocity(Vec3(0.0f));  // a shot that tumbled off a wall flies straight again
  return true;
}

void TimedEmitter::trackTarget(Entity& target, float dt) {
  const Vec3 position = target.transform().position();
  if (tracked_.get() == &target && dt > 0.0f) {
    // Needs two sightings of the same target. When dt is zero the last estimate is kept, which
    // avoids a division by zero.
    targetVelocity_ = (position - lastTargetPosition_) / dt;
  } else if (tracked_.get() != &target) {
    // A new target has no earlier position; measuring from the old one's would read the gap
    // between them as speed.
    targetVelocity_ = Vec3(0.0f);
  }
  tracked_ = &target;
  lastTargetPosition_ = position;
}

}  // namespace rs
