#pragma once
// Triangles for a mesh collider, in the owner's own space. Shared by every collider using it.

#include <cstdint>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/math/Math.h"

namespace rs {

class TriangleMesh : public Asset {
 public:
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace rs
