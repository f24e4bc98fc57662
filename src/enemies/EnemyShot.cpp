#include "enemies/EnemyShot.h"

#include "platform/core/Entity.h"

namespace rs {

void EnemyShot::onEnable() { startSequence(Expire(lifetime)); }

void EnemyShot::onCollisionEnter(const Collision& /*collision*/) {
  // Hiding ends the expiry too: a hidden entity's sequences stop.
  entity().setActive(false);
}

Sequence EnemyShot::Expire(float seconds) {
  co_await WaitSeconds(seconds);
  entity().setActive(false);
}

}  // namespace rs
