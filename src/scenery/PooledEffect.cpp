/*
 * Counts game time from each enabling, so a pooled copy shown again gets its full lifetime before
 * it is hidden.
 */
#include "scenery/PooledEffect.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "scenery/EffectPool.h"

namespace rs {

void PooledEffect::onEnable() { shown_ = 0.0f; }

void PooledEffect::update() {
  if (entity().destroyPending()) return;
  shown_ += time().deltaTime();
  if (shown_ < lifetime) return;
  if (pool_) {
    entity().setActive(false);
  } else {
    world().destroy(entity());
  }
}

}  // namespace rs
