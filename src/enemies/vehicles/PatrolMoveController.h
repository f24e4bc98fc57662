#pragma once
// Walks its entity along a patrol route: always forward along its own axis, turning slowly
// toward the next point, so it sails curves rather than straight lines. Starts from the
// nearest sensible point.

#include <cstdint>

#include "enemies/vehicles/PatrolRoute.h"
#include "platform/core/Component.h"

namespace rs {

class PatrolMoveController : public Component {
 public:
  Ref<PatrolRoute> patrolRoute;
  float patrolPointRadius = 0.5f;
  float moveSpeed = 10.0f;
  float angularSpeed = 0.3f;
  Ref<Entity> character;  // its own entity, taken on start
  std::int32_t nextPatrolPoint = 0;
  std::int32_t patrolDirection = 1;

  void start() override;
  void update() override;

 private:
  bool warned_ = false;  // the missing route has been reported
};

}  // namespace rs
