/*
 * Copies the missile template into a pool at start and, while switched on, launches from it once
 * the shoot interval has passed.
 */
#include "weapons/launchers/ShootGuideMissile.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void ShootGuideMissile::start() {
  if (const Entity* source = missile.get()) pool_.fill(*this, *source);
}

void ShootGuideMissile::onDestroy() { pool_.release(); }

void ShootGuideMissile::update() {
  if (!shootable) return;
  const float now = static_cast<float>(time().time());
  if (now - lastShootTime <= shootInterval) return;
  const Entity* from = shootPos.get();
  const Entity* source = missile.get();
  if (!from || !source) return;
  pool_.launch(*this, *source, from->transform());
  // Reached only after a launch, so a missing mount or template does not use up the interval.
  lastShootTime = now;
  ++shots_;
}

}  // namespace rs
