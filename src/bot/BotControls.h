#pragma once
// What the bot presses in one frame, as its decisions hand it to the input device.

#include "platform/input/Keys.h"
#include "platform/math/Math.h"

namespace rs {

// What the bot holds or taps this frame. Taps go down for one frame and up the next.
struct Controls {
  Vec2 tilt{0.0f};        // -1..1: x right, y forward (nose down)
  bool forward = false;   // held
  bool back = false;      // held
  bool fire = false;      // held
  bool rockets = false;   // held
  bool missile = false;   // tap
  bool bomb = false;      // tap
  bool boost = false;     // tap
  bool refill = false;    // tap
  bool repair = false;    // tap
  bool shield = false;    // tap
  bool confirm = false;   // tap: START, MISSION COMPLETE, CONTINUE
  bool endPanel = false;  // tap: the end screen's first button (NEXT LEVEL, RESTART)
  bool cockpit = false;   // tap: cockpit view with its radar
  // Screens other than the flight answer their buttons' own keys and the pointer.
  Key tapKey = Key::None;   // tap
  Key holdKey = Key::None;  // held
  bool click = false;       // a left click at clickAt (pixels from the bottom left)
  Vec2 clickAt{0.0f};
};

}  // namespace rs
