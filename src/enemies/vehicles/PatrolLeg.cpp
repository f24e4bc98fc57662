#include "enemies/vehicles/PatrolLeg.h"

#include "enemies/vehicles/PatrolRoute.h"
#include "platform/core/Transform.h"

namespace rs {

void followPatrolLeg(Transform& walker, const PatrolRoute& route, int& next, int& direction,
                     const PatrolPace& pace, float dt) {
  // A point number from content may lie off the route.
  if (next < 0 || next >= route.pointCount()) next = 0;
  const Vec3 v = route.pointPosition(next) - walker.position();
  if (glm::dot(v, v) < pace.radius * pace.radius) route.Advance(next, direction);
  // Right on the point there is no way to face: keep the heading.
  if (v != Vec3(0.0f)) {
    walker.setRotation(
        lerp(walker.rotation(), lookRotation(glm::normalize(v)), dt * pace.angularSpeed));
  }
  walker.setPosition(walker.position() + normalizedOrZero(walker.forward()) * dt * pace.moveSpeed);
}

}  // namespace rs
