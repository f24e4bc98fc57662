#pragma once
// The ground a level's walkers walk on: on start it builds a navigation mesh from the terrain
// and the static scenery inside a box around its own position. Movers find it by themselves.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/nav/NavMesh.h"

namespace rs {

class NavMeshSurface : public Component {
 public:
  Vec3 size{200.0f, 100.0f, 200.0f};  // the box, centred on the entity, that gets a mesh
  float cellSize = 0.5f;              // finer follows walls closer, coarser builds faster
  float agentRadius = 0.6f;           // walkers keep this far from walls and drops
  float agentHeight = 2.0f;           // head room a walker needs
  float maxClimb = 0.9f;              // highest step a walker takes
  float maxSlope = 45.0f;             // degrees; steeper ground is a wall
  float minHeight = 0.5f;             // lower ground (the sea bed, the shore line) is off

  void start() override;

  // Builds the mesh if that has not happened yet (a mover may ask before this starts).
  void ensureBuilt();
  // Builds the mesh again from the scenery as it stands now.
  void Rebuild();

  bool built() const { return built_; }
  const NavMesh& mesh() const { return mesh_; }
  // Whether `point` lies inside the box, seen from above.
  bool covers(const Vec3& point) const;
  double buildMilliseconds() const { return buildMilliseconds_; }
  // Bumped by every build: movers holding polygons of an older mesh plan again.
  int revision() const { return revision_; }

 private:
  NavMesh mesh_;
  bool built_ = false;
  double buildMilliseconds_ = 0.0;
  int revision_ = 0;
};

}  // namespace rs
