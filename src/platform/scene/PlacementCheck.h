#pragma once
// Where a scene puts its units: on its map, not buried in the ground, not inside each other
// or the map's buildings. A unit is a root of the scene's own (not its map's) that holds a
// collider or a unit component (a target's health) among its shown entities. Mistakes here
// are silent in play: a turret under a dune never fires, a boat inside a bunker is shot
// through it, a tank off the edge falls for ever.

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Registry.h"

namespace rs {

class GroundSurface;

struct PlacementRules {
  // How far below the ground a unit may stand: turret and battery bases sit a little into it.
  float buriedTolerance = 1.0f;
  float overlapMargin = 0.25f;   // solid boxes touching by less than this on some axis pass
};

struct PlacedScene {
  std::vector<Entity*> units;  // the scene's own shown roots
  std::vector<Entity*> map;    // the map's shown roots: ground, sea and scenery
  // What units stand on; none (a menu, a scene without a map): only the overlaps are checked.
  GroundSurface* ground = nullptr;
  // Entities content stood on the ground ("ground": h): they and all below them are where
  // they were meant to be, as high as they were meant to be.
  std::unordered_set<const Entity*> stood;
};

// Names `part` (a root or an entity below it that holds a collider) in a message about two
// units: its path and where it is placed.
using PartName = std::function<std::string(const Entity& root, const Entity& part)>;

// The terrain and the sea do not count as anything a unit is inside; neither do what the
// map tags as they are tagged ("G", "W": a quay, a deck, a rock in the shallows), which may
// sink into the terrain.
void checkPlacements(const PlacedScene& scene, const PartName& name,
                     std::vector<SceneProblem>& problems, const PlacementRules& rules = {});

}  // namespace rs
