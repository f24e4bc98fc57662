#pragma once
// One navigation mesh and the queries on it: the narrow face of Recast (building) and Detour
// (path queries). The libraries' headers stay in NavMesh.cpp. Main thread only: the queries
// share one search buffer.

#include <memory>
#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavPath.h"

namespace rs {

struct NavBuildSettings {
  Vec3 boundsMin{-50.0f};
  Vec3 boundsMax{50.0f};
  float cellSize = 0.5f;     // width of a voxel column
  float agentRadius = 0.6f;  // kept this far from walls and edges
  float agentHeight = 2.0f;  // needs this much head room
  float maxClimb = 0.9f;     // steps it can walk up
  float maxSlope = 45.0f;    // degrees; steeper ground is not walkable
  float minHeight = -1e6f;   // ground lower than this (under water) is not walkable
};

struct NavBuildResult {
  bool ok = false;
  int polygons = 0;
  float cellSize = 0.0f;  // the one used: coarser than asked when the region is too big
  float climb = 0.0f;     // the step used: higher than asked where coarse cells need it
  std::string error;      // why it failed, when it did
};

class NavMesh {
 public:
  // Columns per side the build keeps to: a bigger region is built with coarser cells, so a
  // whole map still builds in bounded time and memory.
  static constexpr int kMaxCellsPerSide = 1024;

  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh with one built from `geometry`; on failure the mesh is empty.
  NavBuildResult build(const NavGeometry& geometry, const NavBuildSettings& settings);
  void clear();
  bool empty() const;
  int polygonCount() const;

  // The closest point on the mesh within `halfExtents` of `point`.
  std::optional<NavPoint> nearest(const Vec3& point, const Vec3& halfExtents) const;
  // Plans from `from` to `to` (both on the mesh) into `path`.
  NavPathResult findPath(const NavPoint& from, const NavPoint& to, NavPath& path) const;
  // Slides from `from` toward `target` along the mesh, stopping at its edges; the result
  // stands on the mesh surface.
  NavPoint moveAlong(const NavPoint& from, const Vec3& target) const;
  // Whether `poly` still belongs to this mesh.
  bool isValid(NavPolyRef poly) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rs
