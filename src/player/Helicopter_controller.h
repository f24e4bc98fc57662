#pragma once
// A tilt-only attitude controller: an alternative flight component that no mission uses.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

// Attitude from the calibrated accelerometer only: no height handling, no translation.
class Helicopter_controller : public Component {
 public:
  float turnSpeed = 10.0f;
  float maxTurnLean = 50.0f;
  float maxTilt = 50.0f;
  float sensitivity = 10.0f;
  Vec3 euler{0.0f};
  Vec3 initAccel{0.0f};

  void start() override;
  void fixedUpdate() override;
};

}  // namespace rs
