#pragma once
// Scripted input for headless runs: a JSON file of timed events, applied at the start of the
// first frame whose unscaled time has reached each event's time.
//
//   {"events": [
//     {"at": 0.0, "type": "key_down", "key": "W"},
//     {"at": 2.0, "type": "key_up", "key": "W"},
//     {"at": 0.5, "type": "pointer_down", "x": 100, "y": 200, "button": 0},
//     {"at": 0.6, "type": "pointer_move", "x": 120, "y": 200},
//     {"at": 0.7, "type": "pointer_up", "x": 120, "y": 200},
//     {"at": 1.0, "type": "accelerometer", "value": [0.1, -0.2, -0.97]},
//     {"at": 1.0, "type": "joystick", "value": [0.5, 0.0]},   (null releases it)
//     {"at": 3.0, "type": "call", "entity": "Player", "component": "HelicopterController",
//      "operation": "FUp", "argument": 1}
//   ]}

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/math/Math.h"

namespace rs {

class Input;
class World;

struct InputEvent {
  enum class Type { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, Accelerometer,
                    Joystick, Call };
  double at = 0.0;
  Type type = Type::KeyDown;
  int key = 0;  // rs::Key as int
  int button = 0;
  Vec3 value{0.0f};
  bool release = false;  // joystick: null value
  std::string entity;
  std::string component;
  std::string operation;
  Argument argument;
};

class ScriptedInput {
 public:
  // Reads the events; on failure returns nothing and sets `error` to a message naming the
  // file and what is wrong.
  static std::optional<ScriptedInput> load(const std::string& path, std::string& error);
  static std::optional<ScriptedInput> parse(const std::string& text, const std::string& source,
                                            std::string& error);

  // Applies every event due at `unscaledTime`.
  void apply(double unscaledTime, Input& input, World& world);
  bool finished() const { return next_ >= events_.size(); }
  const std::vector<InputEvent>& events() const { return events_; }

 private:
  std::vector<InputEvent> events_;  // sorted by time, file order kept among equal times
  std::size_t next_ = 0;
};

}  // namespace rs
