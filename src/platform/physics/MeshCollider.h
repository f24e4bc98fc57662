#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

namespace rs {

// A fixed triangle surface (buildings, wrecks). Meant for static scenery; a mesh below a rigid
// body collides but is not told apart from the body's other colliders in contacts.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<TriangleMesh> mesh;

  ShapeDesc shapeDesc() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Mesh;
    d.center = center;
    d.mesh = mesh.get();
    return d;
  }
};

}  // namespace rs
