/*
 * Feeds the flight model scaled accelerometer axes each frame, unless a switch is off or flight is
 * empty.
 */
#include "player/PlayerController.h"

#include "aircraft/FlightSystem.h"
#include "player/FlightInput.h"

namespace rs {

void PlayerController::update() {
  FlightSystem* system = flight.get();
  if (!Active || !Acceleration || !system) return;
  const Vec3 acc = accelerometer(*this);
  // A reading of acc.y = -0.3 is neutral; at sensitivity 5, acc.y = 0.1 gives (0.4 * 0.5) * 5 = 1.
  const Vec2 axisValue = Vec2(acc.x, (acc.y + 0.3f) * 0.5f) * AccelerationSensitivity;
  system->FixAxes(Vec3(0.0f, 0.0f, 1.0f));
  system->AxisControl(axisValue);
  system->TurnControl(axisValue.x);
  system->SimpleControl = SimpleControl;
}

}  // namespace rs
