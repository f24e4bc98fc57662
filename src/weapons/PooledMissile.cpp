/*
 * Puts missiles away, now or later. A delayed removal of a pooled copy is just a time kept in its
 * mark: lateUpdate checks it against game time and calls retireMissile, and showing the copy again
 * wipes it.
 */
#include "weapons/PooledMissile.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace rs {

void PooledMissile::onEnable() { retireAt_ = -1.0; }  // a new flight

void PooledMissile::lateUpdate() {
  if (retireAt_ < 0.0 || time().time() < retireAt_) return;
  retireAt_ = -1.0;
  retireMissile(entity());
}

void retireMissile(Entity& missile) {
  if (missile.destroyPending() || missile.destroyed()) return;
  const PooledMissile* copy = missile.getComponent<PooledMissile>();
  if (copy && copy->pooled()) {
    missile.setActive(false);
    return;
  }
  missile.world().destroy(missile);
}

void retireMissileAfter(Entity& missile, float seconds) {
  if (missile.destroyPending() || missile.destroyed()) return;
  PooledMissile* copy = missile.getComponent<PooledMissile>();
  if (copy && copy->pooled()) {
    if (!missile.activeSelf()) return;  // already back in its pool
    // A later call replaces an earlier one: 3 seconds asked at 10 and 1 second asked at 10.5
    // retire the copy at 11.5.
    copy->retireAt_ = missile.world().time().time() + static_cast<double>(seconds);
    return;
  }
  missile.world().destroy(missile, seconds);
}

}  // namespace rs
