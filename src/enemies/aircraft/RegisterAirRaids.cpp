/*
 * Adds the attack-run fire gate and the launch motor to the registry, each with its fields.
 */
#include "enemies/aircraft/RegisterAirRaids.h"

#include "enemies/aircraft/AttackRunFire.h"
#include "enemies/aircraft/RocketMotor.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerAirRaids(Registry& registry) {
  // Both references may stay unset, as start() then looks on the component's own entity;
  // releaseRange 0 means no distance limit.
  registry.add<AttackRunFire>("AttackRunFire")
      .field("attackAI", &AttackRunFire::attackAI)
      .field("launcher", &AttackRunFire::launcher)
      .field("releaseRange", &AttackRunFire::releaseRange, Within{0, 100000});
  registry.add<RocketMotor>("RocketMotor").field("speed", &RocketMotor::speed, Within{0, 10000});
}

}  // namespace rs
