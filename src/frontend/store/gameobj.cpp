/*
 * Opens a screen by copying a template entity and activating the copy, and claims the shared
 * instance slot whenever it is empty.
 */
#include "frontend/store/gameobj.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void gameobj::start() { registerInstance(); }
void gameobj::update() { registerInstance(); }

void gameobj::registerInstance() {
  if (!instance) instance = this;
}

void gameobj::Store_workshopo_button(Entity* objj) {
  if (!objj) {
    log("gameobj: no screen template to open");
    return;
  }
  world().instantiate(*objj).setActive(true);
}

void gameobj::Shop(std::int32_t a) {
  // Stored first, so the number is in place before the new screen exists.
  counter = a;
  Store_workshopo_button(aa.get());
}

}  // namespace rs
