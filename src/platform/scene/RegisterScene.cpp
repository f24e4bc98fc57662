#include "platform/scene/RegisterScene.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerScene(Registry& /*registry*/) {}

}  // namespace rs
