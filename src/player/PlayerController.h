#pragma once
// Drives the aircraft flight package's flight model from the accelerometer; no mission uses it.

#include "platform/core/Component.h"

namespace rs {

class FlightSystem;

class PlayerController : public Component {
 public:
  Ref<FlightSystem> flight;
  bool Active = true;
  bool Acceleration = true;
  bool SimpleControl = true;
  float AccelerationSensitivity = 5.0f;

  void update() override;
};

}  // namespace rs
