/*
 * Collects a world's colliders as one list of world-space triangles for the navigation mesh build.
 * gatherNavGeometry chooses the colliders and passes each shape, with its collider's
 * local-to-world matrix, to a helper for boxes, meshes or terrain. A helper notes the vertex count
 * as its base, appends its vertices and then adds triangles whose indices are offset by that base,
 * so shapes pile up in `out`, which is not cleared here. A box or mesh that reaches into the
 * bounds is added whole, while terrain is cut down to the cells near them.
 */
#include "platform/nav/NavGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/HeightField.h"
#include "platform/nav/NavMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriangleMesh.h"

namespace rs {

// Returns the new vertex's index: after a third vertex there are 9 floats, so the count is 3 and
// the index 2.
int NavGeometry::addVertex(const Vec3& v) {
  vertices.insert(vertices.end(), {v.x, v.y, v.z});
  return vertexCount() - 1;
}

namespace {

struct Bounds {
  Vec3 min;
  Vec3 max;

  // Compares inclusively, so boxes that merely touch count as overlapping.
  bool overlaps(const Vec3& lo, const Vec3& hi) const {
    return lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y && lo.z <= max.z &&
           hi.z >= min.z;
  }
};

Vec3 apply(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }

// Climbs through the parents too, so a collider on a child of a walker is also left out and the
// walker does not become an obstacle in its own mesh.
bool walksTheMesh(const Entity& e) {
  for (const Entity* at = &e; at; at = at->parent()) {
    if (at->getComponent<NavMover>()) return true;
  }
  return false;
}

// A box of `size` about `center` in the collider's space; faces wound outward, so the top
// reads as ground to the slope test.
void addBox(const Mat4& m, const Vec3& center, const Vec3& size, const Bounds& bounds,
            NavGeometry& out) {
  std::array<Vec3, 8> corners;
  // Starts inside out, so the first corner replaces both ends.
  Vec3 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks a side: i = 5 has bits 0 and 2 set, giving (0.5, -0.5, 0.5). kFaces
    // below relies on this numbering.
    const Vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    corners[static_cast<std::size_t>(i)] = apply(m, center + sign * size);
    lo = glm::min(lo, corners[static_cast<std::size_t>(i)]);
    hi = glm::max(hi, corners[static_cast<std::size_t>(i)]);
  }
  // Tested before anything is added, so a rejected box leaves `out` untouched. For a turned box,
  // lo and hi enclose it loosely, which can let in one that only comes close.
  if (!bounds.overlaps(lo, hi)) return;
  const Vec3 middle = apply(m, center);
  const int base = out.vertexCount();
  for (const Vec3& c : corners) out.addVertex(c);
  // Two triangles per face, by corner index (bit 0: +x, bit 1: +y, bit 2: +z).
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : kFaces) {
    for (const auto& t : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      const Vec3& a = corners[static_cast<std::size_t>(t[0])];
      const Vec3& b = corners[static_cast<std::size_t>(t[1])];
      const Vec3& c = corners[static_cast<std::size_t>(t[2])];
      const Vec3 normal = glm::cross(b - a, c - a);
      // The corner lists are not wound consistently, so each triangle's normal is compared with
      // the direction from the box's middle to the triangle. In an unrotated unit box, the top's
      // 2, 3, 7 gives the normal (0, -1, 0), which points inward, so the last two corners are
      // swapped. Testing after the transform also covers mirroring scales.
      const bool outward = glm::dot(normal, (a + b + c) / 3.0f - middle) >= 0.0f;
      if (outward) {
        out.addTriangle(base + t[0], base + t[1], base + t[2]);
      } else {
        out.addTriangle(base + t[0], base + t[2], base + t[1]);
      }
    }
  }
}

// Adds the vertices while measuring them, then takes them back if the mesh lies outside the
// bounds. Triangles keep the mesh's own winding, which decides the side that counts as ground.
void addMesh(const Mat4& m, const Vec3& center, const TriangleMesh& mesh, const Bounds& bounds,
             NavGeometry& out) {
  if (mesh.vertices.empty()) return;
  Vec3 lo(1e30f), hi(-1e30f);
  const int base = out.vertexCount();
  for (const Vec3& v : mesh.vertices) {
    const Vec3 w = apply(m, v + center);
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
    out.addVertex(w);
  }
  if (!bounds.overlaps(lo, hi)) {
    // No triangle has been added yet, so cutting back to the old length leaves no index pointing
    // at a removed vertex.
    out.vertices.resize(static_cast<std::size_t>(base) * 3);
    return;
  }
  const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
  // The i + 2 test drops an incomplete triple at the end: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= count || b >= count || c >= count) continue;  // a broken index: skip the triangle
    out.addTriangle(base + static_cast<int>(a), base + static_cast<int>(b),
                    base + static_cast<int>(c));
  }
}

// The cells of the field under the bounds, as a grid of shared vertices.
void addTerrain(const Mat4& m, const Vec3& center, const HeightField& field, const Bounds& bounds,
                NavGeometry& out) {
  // HeightField::at does not check the length of `heights`, so a list shorter than the grid would
  // be read past its end.
  if (field.resolution < 2 || field.heights.size() < static_cast<std::size_t>(field.resolution) *
                                                         static_cast<std::size_t>(field.resolution)) {
    return;
  }
  const float cell = field.cell();
  // Written as a negation so that a NaN cell size is rejected as well.
  if (!(cell > 0.0f)) return;
  // The bounds in the field's own space (the grid starts at the owner's origin).
  const Mat4 inverse = glm::inverse(m);
  Vec3 lo(1e30f), hi(-1e30f);
  // All eight corners are needed, since under a rotated transform any of them may be the extreme
  // one along a field axis.
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? bounds.max.x : bounds.min.x, (i & 2) ? bounds.max.y : bounds.min.y,
                      (i & 4) ? bounds.max.z : bounds.min.z);
    const Vec3 local = apply(inverse, corner) - center;
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  const int last = field.resolution - 1;
  // Rounds outward to whole cells: with cells of 2 and local x from 3 to 7, x0 = 1 and x1 = 4
  // cover 2 to 8.
  const int x0 = std::clamp(static_cast<int>(std::floor(lo.x / cell)), 0, last);
  const int x1 = std::clamp(static_cast<int>(std::ceil(hi.x / cell)), 0, last);
  const int z0 = std::clamp(static_cast<int>(std::floor(lo.z / cell)), 0, last);
  const int z1 = std::clamp(static_cast<int>(std::ceil(hi.z / cell)), 0, last);
  // Bounds lying wholly beside the field clamp both ends to the same edge, which leaves no cells.
  if (x1 <= x0 || z1 <= z0) return;
  const int columns = x1 - x0 + 1;
  const int base = out.vertexCount();
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      const Vec3 local(static_cast<float>(x) * cell, field.at(x, z), static_cast<float>(z) * cell);
      out.addVertex(apply(m, local + center));
    }
  }
  for (int z = 0; z < z1 - z0; ++z) {
    for (int x = 0; x < x1 - x0; ++x) {
      // Row-major index into the vertices just added: with base 0 and 4 columns, cell x = 2, z = 1
      // has v00 = 6, v10 = 7, v01 = 10 and v11 = 11.
      const int v00 = base + z * columns + x;
      const int v10 = v00 + 1;
      const int v01 = v00 + columns;
      const int v11 = v01 + 1;
      // Wound so the faces look up.
      out.addTriangle(v00, v01, v11);
      out.addTriangle(v00, v11, v10);
    }
  }
}

}  // namespace

void gatherNavGeometry(const World& world, const Vec3& boundsMin, const Vec3& boundsMax,
                       NavGeometry& out) {
  const Bounds bounds{boundsMin, boundsMax};
  for (Component* component : world.components()) {
    auto* collider = dynamic_cast<Collider*>(component);
    if (!collider || collider->destroyed() || !collider->isActiveAndEnabled()) continue;
    if (collider->isTrigger) continue;
    // Before the physics has taken a collider in, its body is found by hand.
    const Rigidbody* body = collider->attachedRigidbody();
    if (!body) body = collider->entity().getComponentInParent<Rigidbody>();
    // A body that physics moves would leave its hole in the mesh behind, so only bodiless and
    // kinematic colliders count.
    if (body && !body->isKinematic) continue;
    if (walksTheMesh(collider->entity())) continue;
    const ShapeDesc shape = collider->shapeDesc();
    const Mat4 m = collider->transform().localToWorldMatrix();
    switch (shape.kind) {
      case ShapeKind::Box:
        addBox(m, shape.center, shape.size, bounds, out);
        break;
      case ShapeKind::Sphere:
        addBox(m, shape.center, Vec3(2.0f * shape.radius), bounds, out);
        break;
      case ShapeKind::Capsule: {
        Vec3 size(2.0f * shape.radius);
        // The long side is at least the diameter: radius 0.5 and height 2 along y give (1, 2, 1),
        // while height 0.6 gives a cube of side 1. The clamp keeps the axis index within the
        // vector.
        size[std::clamp(shape.direction, 0, 2)] = std::max(shape.height, 2.0f * shape.radius);
        addBox(m, shape.center, size, bounds, out);
        break;
      }
      case ShapeKind::Mesh:
        if (shape.mesh) addMesh(m, shape.center, *shape.mesh, bounds, out);
        break;
      case ShapeKind::Terrain:
        if (shape.heightField) addTerrain(m, shape.center, *shape.heightField, bounds, out);
        break;
    }
  }
}

}  // namespace rs
