#pragma once
// The one way the spawners put a unit into the level: a copy of the template at a pose,
// shown even when the template itself is kept hidden, so the copy starts acting at once.

#include "platform/core/Entity.h"
#include "platform/math/Math.h"

namespace rs::spawn {

inline Entity& copyAt(World& world, const Entity& source, const Vec3& position,
                      const Quat& rotation) {
  Entity& copy = world.instantiate(source, position, rotation);
  copy.setActive(true);
  return copy;
}

// The copy at the pose of a spawn point.
inline Entity& copyAt(World& world, const Entity& source, const Entity& point) {
  return copyAt(world, source, point.transform().position(), point.transform().rotation());
}

}  // namespace rs::spawn
