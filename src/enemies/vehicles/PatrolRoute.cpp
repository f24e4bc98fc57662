/*
 * Picks the starting point for a walker and steps its index along the route. Positions come from
 * each point's stored copy, which GetClosestPatrolPoint refreshes from the transforms.
 */
#include "enemies/vehicles/PatrolRoute.h"

#include <limits>

#include "platform/core/Entity.h"

namespace rs {

void PatrolRoute::Register(Entity* go) { activePatrollers.emplace_back(go); }

int PatrolRoute::GetClosestPatrolPoint(const Vec3& pos) {
  const int count = pointCount();
  if (count == 0) return 0;
  int best = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    PatrolPoint* point = patrolPoints[static_cast<std::size_t>(i)].get();
    if (!point) continue;
    point->position = point->transform().position();
    const Vec3 offset = point->position - pos;
    const float d = glm::dot(offset, offset);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  // The last ping-pong point has no following one; the modulo below would wrap to point 0.
  if (best == count - 1 && pingPong) return best;
  const int next = (best + 1) % count;
  // The closest point behind the walker, as the route runs: make for the following one.
  const Vec3 ahead = pointPosition(next) - pointPosition(best);
  // Over 120 degrees between the route ahead and the way to the closest point means that point
  // lies behind.
  if (angle(ahead, pointPosition(best) - pos) > 120.0f) return next;
  return best;
}

Vec3 PatrolRoute::pointPosition(int index) const {
  if (index < 0 || index >= pointCount()) return Vec3(0.0f);
  const PatrolPoint* point = patrolPoints[static_cast<std::size_t>(index)].get();
  return point ? point->position : Vec3(0.0f);
}

void PatrolRoute::Advance(int& next, int& direction) const {
  const int count = pointCount();
  next += direction;
  if (next < 0) {
    next = 1;
    direction = 1;
  } else if (next >= count) {
    if (pingPong) {
      // With four points, 3 steps to 4 and becomes 2 going down; later -1 becomes 1 going up.
      direction = -1;
      next = count - 2;
    } else {
      next = 0;
    }
  }
  // A route of one point has no second point to turn to.
  if (next < 0 || next >= count) next = 0;
}

}  // namespace rs
