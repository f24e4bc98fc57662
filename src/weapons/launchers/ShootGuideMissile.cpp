#include "weapons/launchers/ShootGuideMissile.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void ShootGuideMissile::update() {
  if (!shootable) return;
  const float now = static_cast<float>(time().time());
  if (now - lastShootTime <= shootInterval) return;
  const Entity* from = shootPos.get();
  const Entity* source = missile.get();
  if (!from || !source) return;
  Entity& copy =
      world().instantiate(*source, from->transform().position(), from->transform().rotation());
  copy.setActive(true);  // templates wait hidden
  lastShootTime = now;
}

}  // namespace rs
