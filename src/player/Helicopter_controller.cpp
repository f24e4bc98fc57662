/*
 * Poses the entity from the change in accelerometer reading since start(). Sideways tilt
 * accumulates in euler.y and sets the lean in euler.z, fore-and-aft tilt sets euler.x, and the
 * rotation then follows euler.
 */
#include "player/Helicopter_controller.h"

#include "platform/core/Entity.h"
#include "player/FlightInput.h"
#include "player/HelicopterController.h"

namespace rs {

void Helicopter_controller::start() {
  euler = signedEuler(transform().eulerAngles());
  initAccel = accelerometer(*this);
}

void Helicopter_controller::fixedUpdate() {
  const Vec3 acc = accelerometer(*this) - initAccel;
  const float step = time().deltaTime();
  const float h = acc.x;
  euler.y += h * turnSpeed;
  // The lean opposes the sideways tilt: h = 0.2 with maxTurnLean 50 eases euler.z toward -10.
  euler.z = lerp(euler.z, -(h * maxTurnLean), step);
  euler.x = lerp(euler.x, acc.y * maxTilt, step);
  transform().setRotation(lerp(transform().rotation(), fromEuler(euler), sensitivity));
}

}  // namespace rs
