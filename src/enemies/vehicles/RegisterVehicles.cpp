#include "enemies/vehicles/RegisterVehicles.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerVehicles(Registry& /*registry*/) {}

}  // namespace rs
