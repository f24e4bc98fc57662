#pragma once
// The input state components read each frame: keys, pointer and touches, gamepad, the
// accelerometer (units of g) and the on-screen joystick. Backends (SDL, scripted input) write
// it; beginFrame() clears the went-down and went-up edges of the previous frame.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/ActionMap.h"
#include "platform/input/Keys.h"
#include "platform/math/Math.h"

namespace rs {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
  std::int64_t id = 0;
  Vec2 position{0.0f};  // pixels, origin bottom left
  TouchPhase phase = TouchPhase::Began;
};

// How the player likes the tilt: a scale on top of the device's, a dead zone in which small
// stick or mouse tilts read as level, and the forward tilt turned round.
struct TiltTuning {
  float sensitivity = 1.0f;
  float deadZone = 0.0f;
  bool invertPitch = false;
};

class Input {
 public:
  // Frame edges.
  void beginFrame();

  // Keyboard. Escape doubles as the device's back key.
  bool getKey(Key key) const { return held(keys_, key); }
  bool getKeyDown(Key key) const { return held(keysDown_, key); }
  bool getKeyUp(Key key) const { return held(keysUp_, key); }
  void keyDown(Key key);
  void keyUp(Key key);

  // Mouse or the first touch: pointer position in pixels, origin bottom left.
  const Vec2& pointerPosition() const { return pointer_; }
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;
  void pointerMove(const Vec2& position);
  void pointerDown(int button, const Vec2& position);
  void pointerUp(int button, const Vec2& position);
  // Pointer movement since last frame in pixels (the "Mouse X"/"Mouse Y" axes).
  const Vec2& pointerDelta() const { return pointerDelta_; }

  // Mouse wheel steps this frame (x right, y away from the user).
  const Vec2& mouseWheel() const { return wheel_; }
  void addMouseWheel(const Vec2& steps) { wheel_ += steps; }

  // Touches of a touch screen.
  std::size_t touchCount() const { return touches_.size(); }
  const Touch& touch(std::size_t index) const { return touches_[index]; }
  const std::vector<Touch>& touches() const { return touches_; }
  void touchDown(std::int64_t id, const Vec2& position);
  void touchMove(std::int64_t id, const Vec2& position);
  void touchUp(std::int64_t id, const Vec2& position);

  // Gamepad (the first connected one).
  bool gamepadConnected() const { return gamepadConnected_; }
  void setGamepadConnected(bool connected);
  bool getButton(GamepadButton b) const { return held(buttons_, b); }
  bool getButtonDown(GamepadButton b) const { return held(buttonsDown_, b); }
  bool getButtonUp(GamepadButton b) const { return held(buttonsUp_, b); }
  void buttonDown(GamepadButton b);
  void buttonUp(GamepadButton b);
  // Sticks -1..1 (y up is positive), triggers 0..1.
  float axis(GamepadAxis a) const { return axes_[static_cast<std::size_t>(a)]; }
  void setAxis(GamepadAxis a, float value) { axes_[static_cast<std::size_t>(a)] = value; }

  // Virtual axes: "Horizontal" and "Vertical" (-1..1 from arrows, WASD and the left stick),
  // "Mouse X" and "Mouse Y" (pointer movement this frame, 0.1 per pixel, y up). Unknown
  // names read 0.
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const { return getAxis(name); }

  // Accelerometer in units of g (device held flat and level reads (0, 0, -1)).
  const Vec3& acceleration() const { return acceleration_; }
  void setAcceleration(const Vec3& g) { acceleration_ = g; }
  // True while the reading is emulated from keys, mouse or a stick rather than a sensor.
  bool accelerationEmulated() const { return accelerationEmulated_; }
  void setAccelerationEmulated(bool emulated) { accelerationEmulated_ = emulated; }

  // A deflection forced onto the on-screen joystick (scripted input, gamepad stick);
  // the joystick widget uses it while set.
  const std::optional<Vec2>& joystickOverride() const { return joystickOverride_; }
  void setJoystickOverride(std::optional<Vec2> deflection) { joystickOverride_ = deflection; }

  // The window lost the input focus this frame (another window came to the front, the
  // device went to its home screen): a running game pauses.
  bool focusLost() const { return focusLost_; }
  void loseFocus() { focusLost_ = true; }

  // The player's bindings of the named actions, and those actions read through them.
  ActionMap& actions() { return actions_; }
  const ActionMap& actions() const { return actions_; }
  bool actionHeld(Action a) const { return actions_.held(*this, a); }
  bool actionDown(Action a) const { return actions_.down(*this, a); }
  bool actionUp(Action a) const { return actions_.up(*this, a); }

  // The player's tilt settings, applied to the emulated accelerometer.
  const TiltTuning& tiltTuning() const { return tiltTuning_; }
  void setTiltTuning(const TiltTuning& tuning) { tiltTuning_ = tuning; }

  // Screen size in pixels, for widgets that lay themselves out.
  const Vec2& screenSize() const { return screenSize_; }
  void setScreenSize(const Vec2& size) { screenSize_ = size; }

 private:
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  static constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);
  static constexpr std::size_t kMouseButtons = 3;

  template <class Array, class Index>
  static bool held(const Array& a, Index i) {
    return a[static_cast<std::size_t>(i)];
  }

  std::array<bool, kKeys> keys_{};
  std::array<bool, kKeys> keysDown_{};
  std::array<bool, kKeys> keysUp_{};
  std::array<bool, kMouseButtons> mouse_{};
  std::array<bool, kMouseButtons> mouseDown_{};
  std::array<bool, kMouseButtons> mouseUp_{};
  std::array<bool, kButtons> buttons_{};
  std::array<bool, kButtons> buttonsDown_{};
  std::array<bool, kButtons> buttonsUp_{};
  std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes_{};
  Vec2 pointer_{0.0f};
  Vec2 pointerDelta_{0.0f};
  Vec2 lastPointer_{0.0f};
  Vec2 wheel_{0.0f};
  std::vector<Touch> touches_;
  bool gamepadConnected_ = false;
  Vec3 acceleration_{0.0f, 0.0f, -1.0f};
  bool accelerationEmulated_ = true;
  std::optional<Vec2> joystickOverride_;
  bool focusLost_ = false;
  Vec2 screenSize_{1280.0f, 720.0f};
  ActionMap actions_;
  TiltTuning tiltTuning_;
};

}  // namespace rs
