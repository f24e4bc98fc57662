/*
 * Caches the camera of a tagged entity once at start; without such an entity, cam keeps its value.
 */
#include "player/cameras/Targetcrosshr.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace rs {

void Targetcrosshr::start() {
  if (Entity* e = world().findWithTag("0")) cam = e->getComponent<Camera>();
}

}  // namespace rs
