#pragma once
// What an aircraft lets go of (a rocket, a bomb) sets off along its nose at `speed`: a rocket
// at its own speed, a bomb at its bomber's, and then it falls. Its warhead does the rest.
// It sets off each time it is shown, so a pooled copy fired again leaves like a new one.

#include "platform/core/Component.h"

namespace rs {

class RocketMotor : public Component {
 public:
  float speed = 60.0f;

  void onEnable() override;
};

}  // namespace rs
