/*
 * Turns a box around the entity's position into a navigation mesh and logs how the build went. The
 * first caller to need the mesh triggers the build, whether that is its own start or a mover
 * asking earlier. Settings and scenery are read anew on each rebuild, and the raised revision
 * tells movers that their polygons are out of date.
 */
#include "platform/nav/NavMeshSurface.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavGeometry.h"

namespace rs {

void NavMeshSurface::start() { ensureBuilt(); }

void NavMeshSurface::ensureBuilt() {
  if (!built_) Rebuild();
}

// Height is left out: with a size.x of 200, a point up to 100 units either side of the centre
// counts, edge included.
bool NavMeshSurface::covers(const Vec3& point) const {
  const Vec3 centre = transform().position();
  return std::abs(point.x - centre.x) <= 0.5f * size.x &&
         std::abs(point.z - centre.z) <= 0.5f * size.z;
}

void NavMeshSurface::Rebuild() {
  const auto began = std::chrono::steady_clock::now();
  // Set before the outcome is known, so a failed build is not repeated by each later ensureBuilt
  // call; only Rebuild tries again.
  built_ = true;
  ++revision_;
  NavBuildSettings settings;
  const Vec3 centre = transform().position();
  settings.boundsMin = centre - 0.5f * size;
  settings.boundsMax = centre + 0.5f * size;
  settings.cellSize = cellSize;
  settings.agentRadius = agentRadius;
  settings.agentHeight = agentHeight;
  settings.maxClimb = maxClimb;
  settings.maxSlope = maxSlope;
  settings.minHeight = minHeight;

  NavGeometry geometry;
  gatherNavGeometry(world(), settings.boundsMin, settings.boundsMax, geometry);
  const NavBuildResult result = mesh_.build(geometry, settings);
  buildMilliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();

  char line[256];
  if (!result.ok) {
    // snprintf cuts a long name or error to fit the buffer.
    std::snprintf(line, sizeof line, "NavMeshSurface on %s: no mesh: %s", entity().name().c_str(),
                  result.error.c_str());
  } else if (result.cellSize > cellSize * 1.001f) {
    std::snprintf(line, sizeof line,
                  "NavMeshSurface on %s: %d polygons in %.0f ms (cell size %.2f: the region is "
                  "too big for %.2f)",
                  entity().name().c_str(), result.polygons, buildMilliseconds_,
                  static_cast<double>(result.cellSize), static_cast<double>(cellSize));
  } else {
    std::snprintf(line, sizeof line, "NavMeshSurface on %s: %d polygons in %.0f ms",
                  entity().name().c_str(), result.polygons, buildMilliseconds_);
  }
  log(line);
}

}  // namespace rs
