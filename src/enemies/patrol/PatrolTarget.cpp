/*
 * Looks for the player by entity name, and by tag only when that finds nothing.
 */
#include "enemies/patrol/PatrolTarget.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "weapons/TargetScan.h"

namespace rs {

Entity* findPatrolTarget(World& world) {
  if (Entity* named = world.find("Player")) return named;
  return findPlayer(world, PlayerSource::Tag);
}

}  // namespace rs
