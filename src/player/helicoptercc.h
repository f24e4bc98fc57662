#pragma once
// A rigid-body rotor model: an alternative flight component that no mission uses.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class Rigidbody;

// Rotor forces on a rigid body: main rotor lift against the tail rotor, levelling towards pure
// yaw while not too steep, and pitch from the device's forward tilt.
class helicoptercc : public Component {
 public:
  Ref<Rigidbody> aaa;
  float a = 0.0f;  // calibration of the accelerometer's z axis
  float tilt = 200.0f;
  float max_Rotor_Force = 22241.107f;
  float rotor_Velocity = 0.56f;
  float max_tail_Rotor_Force = 15000.0f;
  float max_Tail_Rotor_Velocity = 2200.0f;
  float tail_Rotor_Velocity = 0.0f;

  static bool main_Rotor_Active;
  static bool tail_Rotor_Active;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  // Toggles the time scale between 0 and 1; calibrates again when resuming.
  void paused();
};

}  // namespace rs
