/*
 * Each button only stores a movement state in the flight's static Button_press; the flight's next
 * fixedUpdate() acts on it and keeps doing so until another state is written.
 */
#include "player/FlightHud.h"

#include "player/HelicopterController.h"

namespace rs {

void FlightHud::Down() { HelicopterController::Button_press = HelicopterController::kForward; }
void FlightHud::FUp() { HelicopterController::Button_press = HelicopterController::kCruise; }
void FlightHud::Ddown() { HelicopterController::Button_press = HelicopterController::kBackward; }
void FlightHud::BUp() { HelicopterController::Button_press = HelicopterController::kDriftBack; }
void FlightHud::JoyDend() {
  HelicopterController::Button_press = HelicopterController::kJoystickDrift;
}

}  // namespace rs
