/*
 * Ends a missile's flight by contact or by timeout, both through the same burst step. Enabling the
 * warhead starts its lifetime clock, and the physics step keeps its velocity along its nose when
 * it has a speed.
 */
#include "weapons/launchers/LauncherWarhead.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/EffectCopies.h"
#include "weapons/PooledMissile.h"

namespace rs {

// Runs on each enable, so a copy reused from a pool gets its own countdown.
void LauncherWarhead::onEnable() { startSequence(Expire(lifetime)); }

void LauncherWarhead::fixedUpdate() {
  if (speed <= 0.0f) return;
  if (Rigidbody* body = getComponent<Rigidbody>()) body->setVelocity(transform().forward() * speed);
}

bool LauncherWarhead::bursts(const Collider& other, bool solid) const {
  // Without tags the caller's flag decides: trigger entries pass false, collisions true.
  if (hitTags.empty()) return solid;
  for (const std::string& tag : hitTags) {
    if (other.compareTag(tag)) return true;
  }
  return false;
}

void LauncherWarhead::onTriggerEnter(Collider& other) {
  // A solid warhead strikes only solids: flying through a hit box or an area is no strike.
  const Collider* own = getComponent<Collider>();
  if (own && !own->isTrigger) return;
  if (bursts(other, false)) Burst();
}

void LauncherWarhead::onCollisionEnter(const Collision& collision) {
  if (collision.collider && bursts(*collision.collider, true)) Burst();
}

void LauncherWarhead::Burst() {
  // A contact and the timeout can both arrive, so a second call must not show another effect.
  if (!entity().activeInHierarchy() || entity().destroyPending()) return;  // already spent
  if (Entity* source = burst.get()) {
    EffectCopies::of(*this).show(*source, transform().position(), source->transform().rotation(),
                                 burstSeconds);
  }
  retireMissile(entity());
}

Sequence LauncherWarhead::Expire(float seconds) {
  co_await WaitSeconds(seconds);
  Burst();
}

}  // namespace rs
