#pragma once
// An enemy helicopter's AI as its hulls see it. The AI (`Heli_Control_AI`) sits in the
// enemies folder above and derives from this class: a hull sets `hit` when the helicopter is
// damaged and reads `IsOnGround` to tell a landing from a crash.

#include "platform/core/Component.h"

namespace rs {

class HeliAiState : public Component {
 public:
  bool hit = false;         // the helicopter has been damaged; the AI reacts
  bool IsOnGround = false;  // landed, so touching the ground is no crash
};

}  // namespace rs
