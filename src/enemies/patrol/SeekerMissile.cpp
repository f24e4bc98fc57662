/*
 * Steers the missile in two steps: update turns the nose toward the target, and fixedUpdate drives
 * the missile along whatever nose it then has, so its path bends only as fast as it turns.
 */
#include "enemies/patrol/SeekerMissile.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void SeekerMissile::onEnable() {
  lost_ = false;
  if (!target) target = world().findWithTag(targetTag);
}

void SeekerMissile::start() {
  if (!target) target = world().findWithTag(targetTag);
}

void SeekerMissile::update() {
  const Entity* aim = target.get();
  if (lost_ || !aim) return;
  Transform& t = transform();
  const Vec3 way = aim->transform().position() - t.position();
  const float off = angle(t.forward(), way);
  if (off > seekAngle) {
    lost_ = true;
    return;
  }
  // Dead on the nose there is nothing to turn, and off is a divisor below.
  if (off <= 0.0f) return;
  // Turn by at most turnRate this frame: the share of the way that amounts to.
  const float share = std::min(1.0f, turnRate * time().deltaTime() / off);
  // With turnRate 60, a 0.02 s frame and 30 degrees off, share is 1.2 / 30 = 0.04.
  t.setRotation(slerp(t.rotation(), lookRotation(way), share));
}

void SeekerMissile::fixedUpdate() {
  if (Rigidbody* body = getComponent<Rigidbody>()) {
    body->setVelocity(normalizedOrZero(transform().forward()) * speed);
  } else {
    transform().translate(Vec3(0.0f, 0.0f, speed * time().fixedDeltaTime()), Space::Self);
  }
}

}  // namespace rs
