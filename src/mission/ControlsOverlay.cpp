#include "mission/ControlsOverlay.h"

#include "platform/core/Entity.h"
#include "platform/input/Input.h"

namespace rs {

void ControlsOverlay::update() {
  const Input* input = services().input;
  if (!input) return;
  const auto k = keyFromName(key);
  const auto b = gamepadButtonFromName(gamepadButton);
  if ((k && input->getKeyDown(*k)) || (b && input->getButtonDown(*b))) Toggle();
}

void ControlsOverlay::Toggle() {
  if (panel) panel->setActive(!panel->activeSelf());
}

}  // namespace rs
