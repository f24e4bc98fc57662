#pragma once
// The solid triangles a navigation mesh is built from, gathered from a world's colliders.

#include <vector>

#include "platform/math/Math.h"

namespace rs {

class World;

// Triangles in world space; the mesh is walked on their upward faces and kept off the rest.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle

  void clear() {
    vertices.clear();
    triangles.clear();
  }
  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  int addVertex(const Vec3& v);
  void addTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
};

// Adds the static scenery of `world` that reaches into the box [boundsMin, boundsMax]:
// terrain height fields and solid colliders with no body or a kinematic one. Triggers, wheels
// and anything that walks the mesh itself (an entity with a NavMover) are left out; spheres
// and capsules count as their bounding boxes.
void gatherNavGeometry(const World& world, const Vec3& boundsMin, const Vec3& boundsMax,
                       NavGeometry& out);

}  // namespace rs
