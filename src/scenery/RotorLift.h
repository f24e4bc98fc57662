#pragma once
// A rotor that keeps its helicopter up: it spins about its own axis and holds the body it
// belongs to (the nearest rigid body at or above it) against gravity, damping its climb and
// sink. Switched off, the rotor stops and the helicopter falls.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class RotorLift : public Component {
 public:
  Vec3 axis{0.0f, 1.0f, 0.0f};
  float degreesPerSecond = 1080.0f;
  float damping = 2.0f;  // per second, of the body's vertical speed

  void update() override;
  void fixedUpdate() override;
};

}  // namespace rs
