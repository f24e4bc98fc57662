/*
 * Makes the navigation components known to the registry by name, together with their editable
 * fields, value ranges and callable operations.
 */
#include "platform/nav/RegisterNav.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMover.h"

namespace rs {

// The lower limit of 0.1 keeps cell size and agent height above zero, while radius and climb may
// be 0. The upper limits fit together: a box 20000 wide split into the mesh's 1024 columns needs
// cells of about 19.5, just under the 20 allowed here.
void registerNav(Registry& registry) {
  // The limits keep a build's voxel grid and a mover's step sensible.
  registry.add<NavMeshSurface>("NavMeshSurface")
      .field("size", &NavMeshSurface::size, Within{1, 20000})
      .field("cellSize", &NavMeshSurface::cellSize, Within{0.1, 20})
      .field("agentRadius", &NavMeshSurface::agentRadius, Within{0, 20})
      .field("agentHeight", &NavMeshSurface::agentHeight, Within{0.1, 50})
      .field("maxClimb", &NavMeshSurface::maxClimb, Within{0, 20})
      .field("maxSlope", &NavMeshSurface::maxSlope, Within{0, 89})
      .field("minHeight", &NavMeshSurface::minHeight, Within{-10000, 10000})
      .operation("Rebuild", &NavMeshSurface::Rebuild);
  // A speed of 0 is in range: the step is then 0, and following stops before it divides by speed.
  registry.add<NavMover>("NavMover")
      .field("speed", &NavMover::speed, Within{0, 1000})
      .field("angularSpeed", &NavMover::angularSpeed, Within{0, 100000})
      .field("stoppingDistance", &NavMover::stoppingDistance, Within{0, 1000})
      .field("waypoints", &NavMover::waypoints)
      .field("loop", &NavMover::loop)
      .operation("pause", &NavMover::pause)
      .operation("resume", &NavMover::resume);
}

}  // namespace rs
