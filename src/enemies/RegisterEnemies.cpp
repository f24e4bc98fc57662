#include "enemies/RegisterEnemies.h"

#include "enemies/EnemyShot.h"
#include "enemies/TimedEmitter.h"
#include "enemies/sites/RegisterSites.h"
#include "enemies/turrets/RegisterTurrets.h"
#include "enemies/vehicles/RegisterVehicles.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerEnemies(Registry& registry) {
  // The pool is made once at start: at least one copy, and few enough to stay cheap.
  registry.add<TimedEmitter>("TimedEmitter")
      .field("projectile", &TimedEmitter::projectile)
      .field("muzzle", &TimedEmitter::muzzle)
      .field("poolSize", &TimedEmitter::poolSize, Within{1, 256})
      .field("interval", &TimedEmitter::interval, Within{0.05, 3600})
      .field("range", &TimedEmitter::range, Within{0, 100000})
      .field("speed", &TimedEmitter::speed, Within{1, 10000})
      .field("lead", &TimedEmitter::lead, Within{0, 2})
      .field("spread", &TimedEmitter::spread, Within{0, 45});
  registry.add<EnemyShot>("EnemyShot").field("lifetime", &EnemyShot::lifetime, Within{0.05, 600});
  registerTurrets(registry);
  registerSites(registry);
  registerVehicles(registry);
}

}  // namespace rs
