#pragma once
// The closest thing a ray met. The pointers hold for the frame of the cast; keep a
// Ref<Collider> or Ref<Entity> to hold on to what was hit across frames.

#include "platform/math/Math.h"

namespace rs {

class Collider;
class Entity;

struct RaycastHit {
  Collider* collider = nullptr;
  Entity* entity = nullptr;
  Vec3 point{0.0f};
  float distance = 0.0f;
  Vec3 normal{0.0f};
};

}  // namespace rs
