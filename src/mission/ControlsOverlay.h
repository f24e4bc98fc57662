#pragma once
// The controls overlay of the in-flight HUD: a key or a gamepad button shows and hides it.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/input/Input.h"

namespace rs {

class ControlsOverlay : public Component {
 public:
  Ref<Entity> panel;
  std::string key = "h";
  std::string gamepadButton = "back";
  // When set, the player's binding of this action instead of `key` and `gamepadButton`.
  std::string action;

  void start() override;
  void update() override;
  void Toggle();

 private:
  // Resolved once on start: the names are content, and a misspelt one should say so.
  std::optional<Key> key_;
  std::optional<GamepadButton> button_;
  std::optional<Action> action_;
};

}  // namespace rs
