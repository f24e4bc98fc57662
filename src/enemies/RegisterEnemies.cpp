/*
 * Fills one registry with the enemies' component classes: the pooled shot directly, the rest
 * through one function for each enemy folder.
 */
#include "enemies/RegisterEnemies.h"

#include "enemies/EnemyShot.h"
#include "enemies/aircraft/RegisterAirRaids.h"
#include "enemies/helis/RegisterHelis.h"
#include "enemies/patrol/RegisterPatrol.h"
#include "enemies/spawners/RegisterSpawners.h"
#include "enemies/sites/RegisterSites.h"
#include "enemies/turrets/RegisterTurrets.h"
#include "enemies/vehicles/RegisterVehicles.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerEnemies(Registry& registry) {
  // The lower bound keeps lifetime above zero, since a shot hides itself that many seconds after
  // it is shown.
  registry.add<EnemyShot>("EnemyShot").field("lifetime", &EnemyShot::lifetime, Within{0.05, 600});
  registerTurrets(registry);
  registerSites(registry);
  registerVehicles(registry);
  registerHelis(registry);
  registerSpawners(registry);
  registerPatrol(registry);
  registerAirRaids(registry);
}

}  // namespace rs
