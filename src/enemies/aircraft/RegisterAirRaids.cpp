#include "enemies/aircraft/RegisterAirRaids.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerAirRaids(Registry& registry) {
  (void)registry;
}

}  // namespace rs
