/*
 * Shared target searches and view tests for weapons and other scanning classes. The functions keep
 * no state: callers pass in the buffer, the cached player and the outputs.
 */
#include "weapons/TargetScan.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "player/GamePlayer_Selection.h"
#include "player/ShowEntity.h"

namespace rs {

// Distances stay squared, so query.range must be squared too: 10000 reaches 100 units. On a tie
// the earlier candidate wins.
Entity* ClosestObj(World& world, const ClosestQuery& query, std::vector<Entity*>& found) {
  world.findAllWithTag(query.tag, found);
  float best = query.range;
  Entity* closest = nullptr;
  for (Entity* candidate : found) {
    const Vec3 offset = candidate->transform().position() - query.origin;
    const float d = glm::dot(offset, offset);
    // Written before the filters, so it ends as the last candidate's squared distance, not the
    // closest one's.
    if (query.curDistance) *query.curDistance = d;
    if (d >= best) continue;
    // A dot product of 0 or less means beside or behind.
    if (query.frontOnly && glm::dot(offset, *query.frontOnly) <= 0.0f) continue;
    closest = candidate;
    best = d;
  }
  return closest;
}

Entity* findPlayer(World& world, PlayerSource source) {
  if (source == PlayerSource::Registry) return GamePlayer_Selection::player();
  return world.findWithTag("P");
}

void Field_Encounter(World& world, const EncounterQuery& query, Ref<Entity>& Plyer,
                     bool& is_in_view, float* distance) {
  // A player fetched here is first measured on the next call; until then the outputs keep their
  // values.
  if (!Plyer) {
    if (query.fetchHere) Plyer = findPlayer(world, query.source);
    return;
  }
  const float d = glm::length(Plyer->transform().position() - query.origin);
  if (distance) *distance = d;
  is_in_view = d < query.rangeofview;
}

void View(bool is_in_view, const Ref<Entity>& body) { show(body, is_in_view); }

float AngleValue(const Vec3& target, const Transform& own, Vec3& DirectionValue) {
  DirectionValue = normalizedOrZero(target - own.position());
  return angle(DirectionValue, own.forward());
}

float AngleValue(const Transform& target, const Transform& own, Vec3& DirectionValue) {
  return AngleValue(target.position(), own, DirectionValue);
}

}  // namespace rs
