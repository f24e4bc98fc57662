#pragma once
// Turns its entity with the joystick's sideways deflection; no mission uses it.

#include "platform/core/Component.h"

namespace rs {

class PlayerMoveController : public Component {
 public:
  void update() override;
};

}  // namespace rs
