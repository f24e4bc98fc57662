#include "enemies/turrets/RegisterTurrets.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerTurrets(Registry& /*registry*/) {}

}  // namespace rs
