/*
 * Rotates the entity about world up while the sideways deflection exceeds 0.5 either way.
 */
#include "player/PlayerMoveController.h"

#include "platform/core/Entity.h"
#include "player/FlightInput.h"

namespace rs {

void PlayerMoveController::update() {
  const float x = joystickDeflection(*this).x;
  if (x > 0.5f || x < -0.5f) transform().rotate(axis::up, x / 1.5f, Space::World);
}

}  // namespace rs
