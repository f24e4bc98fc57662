/*
 * Checks an escort level's route against the loaded world and collects one message per problem. It
 * first tests that the last route point lies inside the mission's trigger box, then casts a ray
 * along each leg to look for solid obstacles. A missing route, mission settings or physics ends
 * the check early, since the later steps depend on them, while a missing area is only noted and
 * the legs are still tested.
 */
#include "levels/EscortCheck.h"

#include <cmath>

#include "app/GameSession.h"
#include "difficulty/LevelSurvey.h"
#include "mission/Missiion_Setting.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

std::vector<std::string> escortProblems(GameSession& session, const LevelSurvey& survey) {
  std::vector<std::string> out;
  // The survey's way: the unit, its points, then the mission area's centre.
  if (survey.escortRoute.size() < 3) {
    out.push_back("the escort has no way to follow");
    return out;
  }
  Missiion_Setting* settings = session.world().findObjectOfType<Missiion_Setting>();
  if (!settings) {
    out.push_back("no mission settings");
    return out;
  }
  const BoxCollider* area = nullptr;
  for (const auto& c : settings->entity().components()) {
    // With several trigger boxes on the entity, the last one in component order is used.
    if (auto* box = dynamic_cast<const BoxCollider*>(c.get()); box && box->isTrigger) area = box;
  }
  if (!area) {
    out.push_back("no mission area");
  } else {
    // The final entry is the area's centre, so the route's real end is the one before it.
    const Vec3 last = survey.escortRoute[survey.escortRoute.size() - 2];
    // Comparing in the settings entity's local space lets the box be rotated or scaled. Height is
    // ignored.
    const Vec3 local = settings->entity().transform().inverseTransformPoint(last) - area->center;
    const Vec3 half = area->size * 0.5f;
    if (std::abs(local.x) > half.x || std::abs(local.z) > half.z) {
      out.push_back("the escort's way ends outside the mission area");
    }
  }

  PhysicsWorld* physics = session.world().services().physics;
  if (!physics) {
    out.push_back("no physics");
    return out;
  }
  Entity* escorted = settings->OtherGameplayer.get();
  const Rigidbody* own = escorted ? escorted->getComponent<Rigidbody>() : nullptr;
  const Vec3 lift(0.0f, 1.5f, 0.0f);
  // The leg to the area's centre is left out: four entries give two legs, 0 to 1 and 1 to 2.
  for (std::size_t i = 0; i + 2 < survey.escortRoute.size(); ++i) {
    const Vec3 from = survey.escortRoute[i] + lift;
    const Vec3 leg = survey.escortRoute[i + 1] + lift - from;
    const float length = glm::length(leg);
    // Coinciding points have no direction, and dividing by their length would give a non-finite
    // ray.
    if (length <= 0.0f) continue;
    const auto hit = physics->raycastSolid(from, leg / length, length, kAllLayers, own);
    // The ground and the sea are the way's floor, not something across it.
    if (hit && hit->entity && !hit->entity->compareTag("G") && !hit->entity->compareTag("W") &&
        !(escorted && hit->entity->isDescendantOf(*escorted))) {
      out.push_back("leg " + std::to_string(i + 1) + " of the escort's way is blocked by '" +
                    hit->entity->name() + "'");
    }
  }
  return out;
}

}  // namespace rs
