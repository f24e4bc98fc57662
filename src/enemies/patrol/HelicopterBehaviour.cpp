/*
 * Moves the helicopter along its route only after checks on the hull, the route, the target and
 * the distance, in that order. A downed hull and a player close by both switch the component off,
 * and nothing here switches it on again.
 */
#include "enemies/patrol/HelicopterBehaviour.h"

#include "enemies/patrol/HelicopterBehaviourF.h"
#include "enemies/patrol/PatrolTarget.h"
#include "enemies/patrol/PatrolWreck.h"
#include "enemies/vehicles/PatrolLeg.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs {

void HelicopterBehaviour::start() {
  character = &entity();
  hull_ = getComponent<HeliEfffects>();
  if (routeReady()) {
    Entity* parent = entity().parent();
    patrolRoute->Register(parent ? parent : &entity());
  }
  if (!Target) Target = findPatrolTarget(world());
}

bool HelicopterBehaviour::routeReady() {
  const PatrolRoute* route = patrolRoute.get();
  if (route && route->pointCount() > 0) return true;
  // This runs every frame from update(), so without the flag the message would fill the log.
  if (!warned_) {
    warned_ = true;
    log("HelicopterBehaviour on " + entity().name() +
        (route ? ": route '" + route->entity().name() + "' has no points" : ": no patrol route") +
        ", it hovers");
  }
  return false;
}

void HelicopterBehaviour::update() {
  if (patrol_wreck::downed(hull_.get())) {
    patrol_wreck::drop(*this);
    setEnabled(false);
    return;
  }
  // Tested ahead of the target, so a gunship without a usable route does not get to the hand-over
  // below, however near the player is.
  if (!routeReady()) return;
  // The player may come into the level after the patrol: look again until found.
  if (!Target) Target = findPatrolTarget(world());
  const Entity* target = Target.get();
  if (!target) return;

  const float distance = glm::length(target->transform().position() - transform().position());
  // Both bounds are strict: at exactly 600 it still flies its route, and at exactly 300 it does
  // not yet hand over.
  if (distance > kWakeDistance) return;
  if (distance < kAttackDistance) {
    if (HelicopterBehaviourF* attack = getComponent<HelicopterBehaviourF>()) attack->setEnabled(true);
    setEnabled(false);
  }

  followPatrolLeg(transform(), *patrolRoute, nextPatrolPoint, patrolDirection,
                  {patrolPointRadius, angularSpeed, moveSpeed}, time().deltaTime());
}

}  // namespace rs
