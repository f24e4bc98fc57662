#pragma once
// The back key of the main menu and the screens over it: the cancel action (Escape, a phone's
// back key, or pad B unless the player rebound it).

#include "platform/input/Input.h"

namespace rs {

inline bool backKeyPressed(const Input* input) {
  return input && input->actionDown(Action::Cancel);
}

}  // namespace rs
