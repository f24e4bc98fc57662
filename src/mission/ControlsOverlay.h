#pragma once
// The controls overlay of the in-flight HUD: a key or a gamepad button shows and hides it.

#include <string>

#include "platform/core/Component.h"

namespace rs {

class ControlsOverlay : public Component {
 public:
  Ref<Entity> panel;
  std::string key = "h";
  std::string gamepadButton = "back";

  void update() override;
  void Toggle();
};

}  // namespace rs
