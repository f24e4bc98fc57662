#pragma once
// The back key of the screens over the main menu: Escape (a phone's back key) or pad B.

#include "platform/input/Input.h"

namespace rs {

inline bool backKeyPressed(const Input* input) {
  return input && (input->getKeyDown(Key::Escape) || input->getButtonDown(GamepadButton::B));
}

}  // namespace rs
