#include "enemies/sites/RegisterSites.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerSites(Registry& /*registry*/) {}

}  // namespace rs
