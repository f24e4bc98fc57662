#pragma once
// The geometry a collider asks for, in its own (unscaled) space. The physics world rebuilds a
// collider's shape whenever this changes, which is how a run-time radius change takes effect.

#include <cstdint>

#include "platform/math/Math.h"

namespace rs {

struct HeightField;
class TriangleMesh;

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh, Terrain };

struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0.0f};
  Vec3 size{1.0f};      // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule, end to end
  int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
  const TriangleMesh* mesh = nullptr;
  const HeightField* heightField = nullptr;

  bool operator==(const ShapeDesc&) const = default;
};

}  // namespace rs
