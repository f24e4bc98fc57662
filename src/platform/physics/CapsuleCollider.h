#pragma once

#include "platform/physics/Collider.h"

namespace rs {

// `height` is end to end, caps included; `direction` picks the axis (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ShapeDesc shapeDesc() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
  }
};

}  // namespace rs
