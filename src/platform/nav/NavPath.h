#pragma once
// A path on a navigation mesh in fixed buffers, so planning and following one never touches
// the heap. A mover owns one.

#include <array>
#include <cstdint>

#include "platform/math/Math.h"

namespace rs {

// A polygon of a navigation mesh; 0 is none.
using NavPolyRef = std::uint32_t;

// A point on the mesh with the polygon it lies on.
struct NavPoint {
  NavPolyRef poly = 0;
  Vec3 position{0.0f};
};

enum class NavPathResult : std::uint8_t {
  Reached,      // the path ends at the goal
  Partial,      // too long for the buffers: walk it, then plan again from its end
  Unreachable,  // the goal lies on a part of the mesh that cannot be walked to
  Failed,       // bad polygons (the mesh changed under the caller)
};

struct NavPath {
  static constexpr int kMaxPolys = 256;
  static constexpr int kMaxCorners = 32;

  std::array<NavPolyRef, kMaxPolys> polys{};
  int polyCount = 0;
  // Turning points from the start to the end of the path, both included.
  std::array<Vec3, kMaxCorners> corners{};
  int cornerCount = 0;
  // The last corner is the goal itself (and not a stop on the way to it).
  bool reachesGoal = false;

  void clear() {
    polyCount = 0;
    cornerCount = 0;
    reachesGoal = false;
  }
};

}  // namespace rs
