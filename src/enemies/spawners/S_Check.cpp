/*
 * Polls six references each frame and destroys its own entity once none is left.
 */
#include "enemies/spawners/S_Check.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void S_Check::update() {
  if (removed_) return;
  if (a1 || a2 || a3 || a4 || a5 || a6) return;
  removed_ = true;
  world().destroy(entity());
}

}  // namespace rs
