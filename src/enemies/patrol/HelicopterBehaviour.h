#pragma once
// A gunship's patrol: it flies its route, point after point, nose first and turning slowly,
// while the player is within 600 units (farther off it holds still), and hands over to its
// attack behaviour for good once the player comes within 300.

#include <cstdint>

#include "enemies/vehicles/PatrolRoute.h"
#include "platform/core/Component.h"

namespace rs {

class HeliEfffects;

class HelicopterBehaviour : public Component {
 public:
  static constexpr float kWakeDistance = 600.0f;    // nearer than this it patrols
  static constexpr float kAttackDistance = 300.0f;  // nearer than this it attacks

  Ref<Entity> Target;  // the player; the entity named "Player" (else tagged "P") when unset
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
  // Whether the route can be flown; says once why not.
  bool routeReady();

  Ref<HeliEfffects> hull_;
  bool warned_ = false;
};

}  // namespace rs
