#pragma once
// The target search that every gun, launcher and armed enemy carries: the nearest tagged
// entity in range (ClosestObj), whether the player is near enough to wake up
// (Field_Encounter), showing the body accordingly (View) and how far a target lies off the
// forward axis (AngleValue). Each class keeps its own fields and passes them in; the
// cadence that spaces the scans out is ScanCadence.h.

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Entity;
class Transform;
class World;

// One ClosestObj search. `range` is a squared distance: a candidate counts only while its
// squared distance is strictly below it, and on a tie the first one the tag search returns
// stays chosen.
struct ClosestQuery {
  std::string_view tag;
  Vec3 origin{0.0f};
  float range = 0.0f;
  // Set for launchers that only take targets ahead: the dot product of the offset with this
  // axis must be above 0, so targets abeam or behind are never chosen.
  const Vec3* frontOnly = nullptr;
  // Where such a launcher keeps the squared distance of each candidate it looks at.
  float* curDistance = nullptr;
};

// The chosen entity or none. `found` is the caller's reused buffer for the tag search, so a
// scan does not allocate once it has grown to the scene's count. Callers that have a found
// flag set it from the result themselves.
Entity* ClosestObj(World& world, const ClosestQuery& query, std::vector<Entity*>& found);

// How a class finds the player helicopter while it has none.
enum class PlayerSource {
  Tag,       // the first entity tagged "P"
  Registry,  // the player registry's helicopter
};
Entity* findPlayer(World& world, PlayerSource source);

// The player's wake-up test. With an absent `Plyer`: classes that fetch it here too
// (`fetchHere`) fetch it, and nothing is measured this time. Otherwise `is_in_view` becomes
// whether the plain distance is strictly below `rangeofview`; `distance`, where the class
// keeps one, receives it.
struct EncounterQuery {
  Vec3 origin{0.0f};
  float rangeofview = 0.0f;
  bool fetchHere = false;
  PlayerSource source = PlayerSource::Tag;
};
void Field_Encounter(World& world, const EncounterQuery& query, Ref<Entity>& Plyer,
                     bool& is_in_view, float* distance = nullptr);

// Shows `body` while the player is in view and hides it otherwise; an absent body is left.
void View(bool is_in_view, const Ref<Entity>& body);

// The unsigned angle in degrees (0 to 180) between the forward axis of `own` (the caller's
// own transform) and the direction to the target; that direction, normalised, goes to
// `DirectionValue`.
float AngleValue(const Vec3& target, const Transform& own, Vec3& DirectionValue);
float AngleValue(const Transform& target, const Transform& own, Vec3& DirectionValue);

}  // namespace rs
