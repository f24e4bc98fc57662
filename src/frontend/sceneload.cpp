/*
 * Casts a ray forward from its own entity each frame, then records and logs the hit point and
 * moves the marker there.
 */
#include "frontend/sceneload.h"

#include <cstdio>

#include "platform/core/Entity.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

Ref<sceneload> sceneload::instance;

void sceneload::update() {
  // The frame that claims the empty instance slot casts nothing.
  if (!instance) {
    instance = this;
    return;
  }
  PhysicsWorld* physics = services().physics;
  if (!physics) return;
  // Tests layer 0 alone; on a miss, hit, point and the marker keep their last values.
  const auto found = physics->raycast(transform().position(), transform().forward(), kRayLength,
                                      layerBit(0));
  if (!found) return;
  hit = *found;
  char text[96];
  std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", static_cast<double>(hit.point.x),
                static_cast<double>(hit.point.y), static_cast<double>(hit.point.z));
  log(text);
  point = hit.point;
  if (Entity* marker = aaa.get()) marker->transform().setPosition(point);
  log(std::string("hitpoint ") + text);
}

}  // namespace rs
