#pragma once
// Scripted input: a JSON file of timed events, read and checked in full before a run starts.
// Times are seconds of unscaled game time since the start; an event applies at the start of
// the first frame whose unscaled time has reached it (see ScriptedInput).
//
//   {"events": [
//     {"at": 0.0, "type": "key_down", "key": "W"},
//     {"at": 2.0, "type": "key_up", "key": "W"},
//     {"at": 0.5, "type": "pointer_down", "x": 100, "y": 200, "button": 0},
//     {"at": 0.6, "type": "pointer_move", "x": 120, "y": 200},
//     {"at": 0.7, "type": "pointer_up", "x": 120, "y": 200},
//     {"at": 1.0, "type": "accelerometer", "value": [0.1, -0.2, -0.97]},  (null: emulated again)
//     {"at": 1.0, "type": "joystick", "value": [0.5, 0.0]},   (null releases it)
//     {"at": 1.5, "type": "gamepad_down", "button": "start"},
//     {"at": 1.6, "type": "gamepad_up", "button": "start"},
//     {"at": 2.0, "type": "focus_lost"},                      (the window lost the focus)
//     {"at": 3.0, "type": "call", "entity": "Player", "component": "HelicopterController",
//      "operation": "FUp", "argument": 1}
//   ]}
//
// Every value is checked before it is used: times finite and not negative, pointer positions
// within kMaxPointerPixels, buttons 0 to 2, accelerometer components within
// kMaxAccelerationG, joystick components within -1 to 1, call arguments of a kind an
// operation takes and within its range.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace rs {

struct InputEvent {
  enum class Type { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, Accelerometer,
                    Joystick, GamepadDown, GamepadUp, FocusLost, Call };
  double at = 0.0;
  Type type = Type::KeyDown;
  Key key = Key::None;
  int button = 0;
  GamepadButton gamepadButton = GamepadButton::A;
  Vec3 value{0.0f};      // pointer position (x, y), accelerometer (g), joystick (x, y)
  bool release = false;  // accelerometer, joystick: a null value gives the control back
  std::string entity;
  std::string component;
  std::string operation;
  Argument argument;
};

class InputScript {
 public:
  static constexpr double kMaxPointerPixels = 100000.0;
  static constexpr double kMaxAccelerationG = 8.0;

  // Reads the events; on failure returns nothing and sets `error` to a message naming the
  // file, the event (counted from 1) and what was expected.
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  static std::optional<InputScript> parse(std::string_view text, const std::string& source,
                                          std::string& error);

  // Sorted by time; events of the same time keep the file's order.
  const std::vector<InputEvent>& events() const { return events_; }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace rs
