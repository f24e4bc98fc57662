/*
 * Finds the entities of each given tag in turn and applies an explosion force to those that have a
 * rigid body, skipping the others.
 */
#include "weapons/csFunctionGroup.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

namespace {
constexpr float kUpwardsModifier = 3.0f;
}  // namespace

void csFunctionGroup::ApplyForce(const std::vector<std::string>& TargetTag,
                                 float RigidBodyHitForce, float RigidBodyHitRadious,
                                 const Vec3& Position) {
  // Tags are handled independently, so one listed twice pushes its bodies twice.
  for (const std::string& tag : TargetTag) {
    world().findAllWithTag(tag, tagged_);
    for (Entity* e : tagged_) {
      if (auto* body = e->getComponent<Rigidbody>()) {
        body->addExplosionForce(RigidBodyHitForce, Position, RigidBodyHitRadious,
                                kUpwardsModifier);
      }
    }
  }
}

}  // namespace rs
