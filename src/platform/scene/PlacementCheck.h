#pragma once
// Where a scene puts its units: on its map, not buried in the ground, not inside each other.
// A unit is a root that holds a collider or a unit component (a target's health) among its
// shown entities. Mistakes here are silent in play: a turret under a dune never fires, a
// boat inside a bunker is shot through it, a tank off the edge falls for ever.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Registry.h"

namespace rs {

class GroundSurface;

struct PlacementRules {
  float buriedTolerance = 0.5f;  // how far below the ground a root may stand
  float overlapMargin = 0.25f;   // solid boxes touching by less than this on some axis pass
};

// The scene's ground: the surface units stand on (none: only the overlaps are checked), and
// the tags its map gives ground and water ("G", "W"). An entity with one of those tags is a
// piece of ground the level adds (a quay, a deck, a rock in the shallows): it may sink into
// the terrain, and units may touch its colliders.
struct SceneGround {
  GroundSurface* surface = nullptr;
  std::vector<std::string> tags;

  bool isGroundTag(const std::string& tag) const;
};

// Checks `roots` (the scene's own, not its map's). `name` describes a root for a message
// about two of them: its name and where it is placed.
void checkPlacements(const std::vector<Entity*>& roots, const SceneGround& ground,
                     const std::function<std::string(const Entity&)>& name,
                     std::vector<SceneProblem>& problems, const PlacementRules& rules = {});

}  // namespace rs
