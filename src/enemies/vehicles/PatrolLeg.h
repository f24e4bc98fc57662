#pragma once
// One frame along a patrol route, as boats and gunships sail it: on to the next point once
// within `radius` of this one, the nose eased toward the point, then forward along the nose,
// so the way curves rather than turning sharp.

namespace rs {

class PatrolRoute;
class Transform;

struct PatrolPace {
  float radius = 0.5f;        // how near counts as reached
  float angularSpeed = 0.3f;  // share of the turn per second
  float moveSpeed = 10.0f;    // units per second
};

// `next` and `direction` are the walker's place on the route; a `next` off the route starts
// over at 0.
void followPatrolLeg(Transform& walker, const PatrolRoute& route, int& next, int& direction,
                     const PatrolPace& pace, float dt);

}  // namespace rs
