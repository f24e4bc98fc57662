#pragma once
// An ordered list of patrol points, walked back and forth (pingPong) or round in a loop, and
// the walkers registered on it. Boats, ships, soldiers and enemy helicopters patrol these.

#include <vector>

#include "enemies/vehicles/PatrolPoint.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class PatrolRoute : public Component {
 public:
  bool pingPong = false;
  std::vector<Ref<PatrolPoint>> patrolPoints;  // in route order
  std::vector<Ref<Entity>> activePatrollers;

  void Register(Entity* go);
  // The point a walker at `pos` should make for: the closest one, or the one after it when
  // the closest lies behind the walker along the route. 0 for a route without points.
  int GetClosestPatrolPoint(const Vec3& pos);

  int pointCount() const { return static_cast<int>(patrolPoints.size()); }
  // The stored position of point `index`; the origin for a missing point.
  Vec3 pointPosition(int index) const;
  // The index after `next` along the route, turning `direction` round at a ping-pong end.
  void Advance(int& next, int& direction) const;
};

}  // namespace rs
