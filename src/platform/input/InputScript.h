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
//      "operation": "FUp", "argument": 1},
//     {"at": 3.5, "type": "touch_down", "id": 7, "x": 600, "y": 300},   (touch_move, touch_up)
//     {"at": 3.6, "type": "wheel", "value": [0, -1]},         (mouse wheel steps this frame)
//     {"at": 3.7, "type": "gamepad_axis", "axis": "rightx", "value": 0.4},
//     {"at": 3.8, "type": "gamepad_connected", "connected": true},
//     {"at": 3.9, "type": "screen", "value": [1920, 1080]}    (the window's size in pixels)
//   ]}
//
// A recording (--record) is the same format with a header and one event per line:
//
//   {"version": "1.0.0", "seed": 1, "scene": "Level1", "heli": 5, "dt": 0.033333333333333333, "events": [
//   {"at": 0.033333333333333333, "type": "key_down", "key": "return"},
//   ...
//   {"at": 21.5, "type": "end"}
//   ]}
//
// Times are written in full (round-trip) precision so that each event applies in the very
// frame it was recorded in. "dt" is the fixed frame time of a headless run; a window's frames
// vary, so its recording has "dt": null and starts every frame with
// {"at": t, "type": "frame", "dt": seconds} ("still": true while the window had lost the
// focus and the game stood still); a headless replay runs exactly those frames. "end" closes a
// recording at its last frame. A game that was killed leaves a recording cut somewhere in a
// line: it plays the complete lines it has (truncated() tells), while a hand-written file, or
// a complete line of a recording, is checked as strictly as ever.
//
// Every value is checked before it is used: times finite and not negative, pointer positions
// within kMaxPointerPixels, buttons 0 to 2, accelerometer components within
// kMaxAccelerationG, joystick components within -1 to 1, call arguments of a kind an
// operation takes and within its range.

#include <cstdint>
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
                    Joystick, GamepadDown, GamepadUp, FocusLost, Call, TouchDown, TouchMove,
                    TouchUp, Wheel, GamepadAxisMove, GamepadConnected, Screen, Frame, End };
  double at = 0.0;
  Type type = Type::KeyDown;
  Key key = Key::None;
  int button = 0;
  GamepadButton gamepadButton = GamepadButton::A;
  GamepadAxis axis = GamepadAxis::LeftX;
  // pointer and touch position (x, y), accelerometer (g), joystick (x, y), wheel steps,
  // gamepad axis (x), screen size
  Vec3 value{0.0f};
  bool release = false;  // accelerometer, joystick: a null value gives the control back;
                         // gamepad_connected: false
  std::int64_t touchId = 0;
  double seconds = 0.0;  // frame: the real seconds the frame ran
  bool still = false;    // frame: the game stood still
  std::string entity;
  std::string component;
  std::string operation;
  Argument argument;
};

// What a recording was made with.
struct RecordingHeader {
  std::string version;
  std::uint64_t seed = 1;
  std::string scene;
  std::optional<int> heli;
  std::optional<double> dt;  // none: the frames carry their own times
  std::vector<std::string> upgrades;  // the workshop's upgrades the run started with
  std::optional<int> scheme;          // the control scheme the command line chose
  bool bot = false;                   // the bot pressed the recorded input
};

class InputScript {
 public:
  static constexpr double kMaxPointerPixels = 100000.0;
  static constexpr double kMaxAccelerationG = 8.0;
  static constexpr double kMaxWheelSteps = 1000.0;
  static constexpr double kMaxScreenPixels = 16384.0;
  static constexpr double kMaxFrameSeconds = 3600.0;

  // Reads the events; on failure returns nothing and sets `error` to a message naming the
  // file, the event (counted from 1) and what was expected.
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  static std::optional<InputScript> parse(std::string_view text, const std::string& source,
                                          std::string& error);

  // Sorted by time; events of the same time keep the file's order.
  const std::vector<InputEvent>& events() const { return events_; }

  // Set when the file is a recording.
  const std::optional<RecordingHeader>& recording() const { return recording_; }
  // A recording cut short (no closing line); `cutNote` says where ("line 12").
  bool truncated() const { return truncated_; }
  const std::string& cutNote() const { return cutNote_; }
  // The recording gives each frame's time.
  bool hasFrames() const { return hasFrames_; }
  // The keys of the header line, in the order a recording writes them.
  static constexpr std::string_view kHeaderStart = "{\"version\":";

 private:
  static std::optional<InputScript> parseRecording(std::string_view text,
                                                   const std::string& source, std::string& error);

  std::vector<InputEvent> events_;
  std::optional<RecordingHeader> recording_;
  bool truncated_ = false;
  bool hasFrames_ = false;
  std::string cutNote_;
};

}  // namespace rs
