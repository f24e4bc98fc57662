/*
 * Turns the binding names from content into input codes once, then polls them on each update to
 * flip the panel.
 */
#include "mission/ControlsOverlay.h"

#include "platform/core/Entity.h"

namespace rs {

void ControlsOverlay::start() {
  // An empty action means none was asked for, so it is neither looked up nor logged.
  action_ = action.empty() ? std::nullopt : actionFromName(action);
  if (!action.empty() && !action_) {
    log("ControlsOverlay on " + entity().name() + ": unknown action \"" + action + "\"");
  }
  key_ = keyFromName(key);
  button_ = gamepadButtonFromName(gamepadButton);
  if (!key.empty() && !key_) {
    log("ControlsOverlay on " + entity().name() + ": unknown key \"" + key + "\"");
  }
  if (!gamepadButton.empty() && !button_) {
    log("ControlsOverlay on " + entity().name() + ": unknown gamepad button \"" + gamepadButton +
        "\"");
  }
}

void ControlsOverlay::update() {
  const Input* input = services().input;
  if (!input) return;
  // A resolved action shuts out the key and the button; a misspelt one leaves action_ empty, so
  // those two still work.
  if (action_) {
    if (input->actionDown(*action_)) Toggle();
    return;
  }
  if ((key_ && input->getKeyDown(*key_)) || (button_ && input->getButtonDown(*button_))) Toggle();
}

void ControlsOverlay::Toggle() {
  if (panel) panel->setActive(!panel->activeSelf());
}

}  // namespace rs
