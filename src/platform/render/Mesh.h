#pragma once
// Triangle meshes built from primitive shapes. Every face has its own vertices and a flat
// normal: the clean faceted look of the game's models, lit per vertex.
//
// Unit shapes, centred on the origin: box, cylinder (axis y), cone (apex up), sphere and
// wedge (a ramp rising from the front bottom edge to the back top edge) fill the cube
// [-0.5, 0.5]^3; the capsule has diameter 1 and height 2 (y from -1 to 1), so its caps stay
// round at scale 1.

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/math/Math.h"
#include "platform/render/SurfacePattern.h"

namespace rs {

enum class Shape : int { Box, Cylinder, Cone, Sphere, Capsule, Wedge };

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  std::uint8_t color[4] = {255, 255, 255, 255};
  std::uint8_t pattern = 0;  // SurfacePattern: the detail texture laid over the colour
  std::uint8_t padding[3] = {0, 0, 0};
};

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, clockwise seen from the front

  void clear() {
    vertices.clear();
    indices.clear();
  }
  std::size_t triangleCount() const { return indices.size() / 3; }
  // Box around every vertex; empty meshes give a zero box.
  Bounds bounds() const;
};

// Facet counts of the round shapes: low enough for hundreds of models in software GL.
struct ShapeDetail {
  int segments = 12;  // around the axis
  int rings = 6;      // pole to pole (sphere, capsule)
};

// Appends `shape` placed by `placement`, every vertex in `color` with `pattern`. Normals
// point outward, also under mirroring scales.
void appendShape(MeshData& mesh, Shape shape, const Mat4& placement, const Color& color,
                 const ShapeDetail& detail = {}, SurfacePattern pattern = SurfacePattern::None);

// Packs a colour into the vertex's 8-bit channels.
void packColor(const Color& color, std::uint8_t out[4]);

}  // namespace rs
