#pragma once

#include "platform/physics/Collider.h"

namespace rs {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};  // edge lengths in the entity's own space

  ShapeDesc shapeDesc() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.center = center;
    d.size = size;
    return d;
  }
};

}  // namespace rs
