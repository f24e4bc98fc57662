/*
 * Start picks the entry point; each update then lends followPatrolLeg the index and direction by
 * reference, so progress along the route carries over between frames.
 */
#include "enemies/vehicles/PatrolMoveController.h"

#include "enemies/vehicles/PatrolLeg.h"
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
  // The route lists the parent, if there is one, while update moves this entity's own transform.
  Entity* walker = entity().parent() ? entity().parent() : &entity();
  route->Register(walker);
  nextPatrolPoint = route->GetClosestPatrolPoint(transform().position());
}

void PatrolMoveController::update() {
  PatrolRoute* route = patrolRoute.get();
  // Silent because start has already logged this case.
  if (!route || route->pointCount() == 0) return;
  followPatrolLeg(transform(), *route, nextPatrolPoint, patrolDirection,
                  {patrolPointRadius, angularSpeed, moveSpeed}, time().deltaTime());
}

}  // namespace rs
