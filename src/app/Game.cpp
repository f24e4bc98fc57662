#include "app/Game.h"

#include "app/demo/DemoScenes.h"
#include "platform/core/Registry.h"

namespace rs {

void registerGame(Registry& registry) { registerDemo(registry); }

}  // namespace rs
