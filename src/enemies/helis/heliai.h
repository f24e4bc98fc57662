#pragma once
// Flies its entity along a list of points. The heading eases toward the next point each
// physics step and is not normalised, so the flyer slows as it closes in. Past the last point
// it starts over, or, unless it loops, switches itself off. A helicopter's health component
// takes it as its AI and switches it off at death.

#include <vector>

#include "platform/physics/Rigidbody.h"
#include "player/HeliAiState.h"

namespace rs {

class heliai : public HeliAiState {
 public:
  std::vector<Ref<Entity>> waypoints;
  float waypointRadius = 1.5f;
  float damping = 0.1f;  // share of the way to the wanted heading turned per second
  bool loop = false;
  float speed = 2.0f;
  bool faceHeading = true;
  Vec3 currentHeading{0.0f};
  Vec3 targetHeading{0.0f};
  int targetwaypoint = 0;
  Ref<Entity> xform;
  bool useRigidbody = false;
  Ref<Rigidbody> rigidmember;

  void start() override;
  void fixedUpdate() override;
  void update() override;

 private:
  // The point it flies to now, or null when that point is gone.
  const Entity* currentWaypoint() const;
};

}  // namespace rs
