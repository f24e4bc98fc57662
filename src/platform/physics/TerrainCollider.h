#pragma once

#include <memory>

#include "platform/math/HeightField.h"
#include "platform/physics/Collider.h"

namespace rs {

// Ground from a height field; the grid starts at the owner's origin and runs along +x and +z.
// Set by the terrain code (it shares the field with the terrain's model).
class TerrainCollider : public Collider {
 public:
  std::shared_ptr<const HeightField> heightField;

  ShapeDesc shapeDesc() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Terrain;
    d.center = center;
    d.heightField = heightField.get();
    return d;
  }
};

}  // namespace rs
