/*
 * Steers along a PatrolRoute: start registers the walker and picks the first point, then each
 * update turns a little toward the current point and moves forward. The route owns the points and
 * the order; this component keeps only its index and direction.
 */
#include "enemies/vehicles/PatrolMoveController.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void PatrolMoveController::start() {
  character = &entity();
  PatrolRoute* route = patrolRoute.get();
  if (!route || route->pointCount() == 0) {
    log("PatrolMoveController on " + entity().name() +
        (route ? ": route '" + route->entity().name() + "' has no points" : ": no patrol route") +
        ", it stays put");
    warned_ = true;
    return;
  }
  // A unit with a parent is registered as that parent.
  Entity* walker = entity().parent() ? entity().parent() : &entity();
  route->Register(walker);
  nextPatrolPoint = route->GetClosestPatrolPoint(transform().position());
}

void PatrolMoveController::update() {
  PatrolRoute* route = patrolRoute.get();
  if (!route || route->pointCount() == 0) return;
  // Brings a stale or preset index back into the route.
  if (nextPatrolPoint < 0 || nextPatrolPoint >= route->pointCount()) nextPatrolPoint = 0;
  const float dt = time().deltaTime();
  Transform& t = transform();
  const Vec3 v = route->pointPosition(nextPatrolPoint) - t.position();
  // Compares squares: radius 0.5 means 0.25. This frame still turns toward the point just reached.
  if (glm::dot(v, v) < patrolPointRadius * patrolPointRadius) {
    route->Advance(nextPatrolPoint, patrolDirection);
  }
  // Right on the point there is no way to face: keep the heading.
  if (v != Vec3(0.0f)) t.setRotation(lerp(t.rotation(), lookRotation(glm::normalize(v)), dt * angularSpeed));
  t.setPosition(t.position() + normalizedOrZero(t.forward()) * dt * moveSpeed);
}

}  // namespace rs
