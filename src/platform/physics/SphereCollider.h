#pragma once

#include "platform/physics/Collider.h"

namespace rs {

// `radius` may change at run time (a projectile's blast grows it for a moment).
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ShapeDesc shapeDesc() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.center = center;
    d.radius = radius;
    return d;
  }
};

}  // namespace rs
