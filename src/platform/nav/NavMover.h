#pragma once
// A unit that walks the level's navigation mesh: to a point it is sent to, or round its
// route of waypoints. It steers its own transform along the path, on the mesh. Other
// components only send it, pause it for a while and let it move on.

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class NavMover : public Component {
 public:
  float speed = 3.5f;           // units per second along the path
  float angularSpeed = 120.0f;  // degrees per second it turns toward its way
  float stoppingDistance = 0.5f;
  std::vector<Ref<Entity>> waypoints;  // the route it walks, in order; may be empty
  bool loop = true;                    // back to the first waypoint after the last

  // Walks to `point` by the mesh; false (and it stands) when no path reaches it.
  bool setDestination(const Vec3& point);
  // Stands still for `seconds`, or until resumed; its path is kept.
  void pause(float seconds);
  void resume();
  bool isPaused() const;

  void start() override;
  void update() override;

 private:
  double pausedUntil_ = -1.0;
};

}  // namespace rs
