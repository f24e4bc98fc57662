#include "weapons/launchers/RegisterLaunchers.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs {

void registerLaunchers(Registry& registry) {
  registry.add<ShootGuideMissile>("ShootGuideMissile")
      .field("target", &ShootGuideMissile::target)
      .field("shootPos", &ShootGuideMissile::shootPos)
      .field("missile", &ShootGuideMissile::missile)
      .field("shootable", &ShootGuideMissile::shootable)
      .field("shootInterval", &ShootGuideMissile::shootInterval, Within{0, kContentRealLimit})
      .field("lastShootTime", &ShootGuideMissile::lastShootTime);
}

}  // namespace rs
