/*
 * Turns device events into state that can be queried frame by frame, and translates keys, gamepad
 * buttons and axes to and from text names. Press and release events update a held array and, only
 * on a real change, an edge array. beginFrame clears the edges, so it has to run once per frame
 * before that frame's events; held state, pointer position and unfinished touches carry over.
 * Virtual axes are computed on demand from keys, stick and the pointer travel beginFrame measured.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace rs {
namespace {

// Searched from the top in both directions, so order matters where a key has several names: the
// first is the one keyName gives back. "enter" parses to Key::Return, which is written as
// "return"; "shift" comes back as "left shift".
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"space", Key::Space},       {"return", Key::Return},         {"enter", Key::Return},
    {"escape", Key::Escape},     {"tab", Key::Tab},               {"backspace", Key::Backspace},
    {"left shift", Key::LeftShift}, {"right shift", Key::RightShift}, {"shift", Key::LeftShift},
    {"left ctrl", Key::LeftCtrl}, {"right ctrl", Key::RightCtrl}, {"ctrl", Key::LeftCtrl},
    {"left alt", Key::LeftAlt},  {"right alt", Key::RightAlt},    {"alt", Key::LeftAlt},
    {"up", Key::Up},             {"down", Key::Down},             {"left", Key::Left},
    {"right", Key::Right},       {"f1", Key::F1},                 {"f2", Key::F2},
    {"f3", Key::F3},             {"f4", Key::F4},                 {"f5", Key::F5},
    {"f6", Key::F6},             {"f7", Key::F7},                 {"f8", Key::F8},
    {"f9", Key::F9},             {"f10", Key::F10},               {"f11", Key::F11},
    {"f12", Key::F12},
};

std::string lower(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

template <class Array>
void press(Array& held, Array& down, std::size_t i) {
  // The edge is set only when the key was not already held, so repeated down events during one
  // long press count as a single press. The test has to come before held changes.
  if (!held[i]) down[i] = true;
  held[i] = true;
}

template <class Array>
void release(Array& held, Array& up, std::size_t i) {
  // A release without a matching press leaves no up edge.
  if (held[i]) up[i] = true;
  held[i] = false;
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  const std::string n = lower(name);
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
    // Relies on the letters being consecutive in Key: "W" is lowered to "w", 22 places after "a",
    // giving Key::A + 22. The digits below need the same.
    return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
  }
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
  }
  for (const auto& [keyNameText, key] : kNamedKeys) {
    if (keyNameText == n) return key;
  }
  return std::nullopt;
}

// The views point at static text, so they stay valid after the call. "none" covers keys without a
// name, and keyFromName does not accept it back.
std::string_view keyName(Key key) {
  static constexpr std::string_view kLetters[] = {
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4",
                                                 "5", "6", "7", "8", "9"};
  const int k = static_cast<int>(key);
  if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
    return kLetters[k - static_cast<int>(Key::A)];
  }
  if (k >= static_cast<int>(Key::Num0) && k <= static_cast<int>(Key::Num9)) {
    return kDigits[k - static_cast<int>(Key::Num0)];
  }
  for (const auto& [n, named] : kNamedKeys) {
    if (named == key) return n;
  }
  return "none";
}

void Input::beginFrame() {
  keysDown_.fill(false);
  keysUp_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  buttonsDown_.fill(false);
  buttonsUp_.fill(false);
  focusLost_ = false;
  // Travel between the previous beginFrame and this one, so it must be taken before lastPointer_
  // is overwritten. A pointer that went from 100 to 130 gives 30 now, and 0 next time if it rests.
  pointerDelta_ = pointer_ - lastPointer_;
  wheel_ = Vec2(0.0f);
  lastPointer_ = pointer_;
  // Ended touches were reported for one frame; moved ones become stationary.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // Has to follow the erase: run first, it would turn ended touches into stationary ones that
  // never leave the list.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
  }
}

void Input::keyDown(Key key) {
  // None and Count are markers rather than keys, so they are never recorded as held.
  if (key == Key::None || key == Key::Count) return;
  press(keys_, keysDown_, static_cast<std::size_t>(key));
}

void Input::keyUp(Key key) {
  if (key == Key::None || key == Key::Count) return;
  release(keys_, keysUp_, static_cast<std::size_t>(key));
}

bool Input::getMouseButton(int button) const {
  // The range is checked before the cast, since -1 would become a huge index. Unknown buttons
  // simply read false.
  return button >= 0 && button < static_cast<int>(kMouseButtons) &&
         mouse_[static_cast<std::size_t>(button)];
}
bool Input::getMouseButtonDown(int button) const {
  return button >= 0 && button < static_cast<int>(kMouseButtons) &&
         mouseDown_[static_cast<std::size_t>(button)];
}
bool Input::getMouseButtonUp(int button) const {
  return button >= 0 && button < static_cast<int>(kMouseButtons) &&
         mouseUp_[static_cast<std::size_t>(button)];
}

void Input::pointerMove(const Vec2& position) { pointer_ = position; }

void Input::pointerDown(int button, const Vec2& position) {
  // The position is taken even when the button is out of range and the press itself is ignored.
  pointer_ = position;
  if (button < 0 || button >= static_cast<int>(kMouseButtons)) return;
  press(mouse_, mouseDown_, static_cast<std::size_t>(button));
}

void Input::pointerUp(int button, const Vec2& position) {
  pointer_ = position;
  if (button < 0 || button >= static_cast<int>(kMouseButtons)) return;
  release(mouse_, mouseUp_, static_cast<std::size_t>(button));
}

void Input::touchDown(std::int64_t id, const Vec2& position) {
  // An id already in the list restarts in place, keeping one entry per id.
  for (Touch& t : touches_) {
    if (t.id == id) {
      t.position = position;
      t.phase = TouchPhase::Began;
      return;
    }
  }
  touches_.push_back(Touch{id, position, TouchPhase::Began});
}

void Input::touchMove(std::int64_t id, const Vec2& position) {
  for (Touch& t : touches_) {
    if (t.id == id) {
      t.position = position;
      // A touch that begins and moves in the same frame stays Began, so its start is still seen;
      // only the position follows.
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
  }
}

void Input::touchUp(std::int64_t id, const Vec2& position) {
  for (Touch& t : touches_) {
    if (t.id == id) {
      t.position = position;
      // The entry is kept, not erased, so the end can be read until the next beginFrame removes
      // it.
      t.phase = TouchPhase::Ended;
    }
  }
}

void Input::setGamepadConnected(bool connected) {
  gamepadConnected_ = connected;
  // Without this, a button held or a stick tilted at the moment of disconnection would stay that
  // way.
  if (!connected) {
    buttons_.fill(false);
    axes_.fill(0.0f);
  }
}

void Input::buttonDown(GamepadButton b) {
  press(buttons_, buttonsDown_, static_cast<std::size_t>(b));
}

void Input::buttonUp(GamepadButton b) {
  release(buttons_, buttonsUp_, static_cast<std::size_t>(b));
}

}  // namespace rs

namespace rs {
namespace {

constexpr std::pair<std::string_view, GamepadButton> kNamedButtons[] = {
    {"a", GamepadButton::A},
    {"b", GamepadButton::B},
    {"x", GamepadButton::X},
    {"y", GamepadButton::Y},
    {"back", GamepadButton::Back},
    {"start", GamepadButton::Start},
    {"leftshoulder", GamepadButton::LeftShoulder},
    {"rightshoulder", GamepadButton::RightShoulder},
    {"dpup", GamepadButton::DPadUp},
    {"dpdown", GamepadButton::DPadDown},
    {"dpleft", GamepadButton::DPadLeft},
    {"dpright", GamepadButton::DPadRight},
    {"leftstick", GamepadButton::LeftStick},
    {"rightstick", GamepadButton::RightStick},
    {"lefttrigger", GamepadButton::LeftTrigger},
    {"righttrigger", GamepadButton::RightTrigger},
};

// The trigger names also appear among the buttons; which meaning applies depends on the lookup
// called.
constexpr std::pair<std::string_view, GamepadAxis> kNamedAxes[] = {
    {"leftx", GamepadAxis::LeftX},
    {"lefty", GamepadAxis::LeftY},
    {"rightx", GamepadAxis::RightX},
    {"righty", GamepadAxis::RightY},
    {"lefttrigger", GamepadAxis::LeftTrigger},
    {"righttrigger", GamepadAxis::RightTrigger},
};

// Pointer axes read 1 for a 10 pixel move, a comfortable mouse-look scale.
constexpr float kPointerAxisPerPixel = 0.1f;

// Either key of a side counts once, and opposite sides cancel: Left with A gives -1, A with D
// gives 0.
float keyPair(const Input& input, Key negA, Key negB, Key posA, Key posB) {
  float v = 0.0f;
  if (input.getKey(negA) || input.getKey(negB)) v -= 1.0f;
  if (input.getKey(posA) || input.getKey(posB)) v += 1.0f;
  return v;
}

// Sticks rest slightly off centre; below this they read 0.
constexpr float kStickDeadZone = 0.15f;

// Keys win; otherwise the stick outside its dead zone.
float combine(float keys, float stick) {
  // Opposite keys held together sum to 0 and so fall through to the stick.
  if (keys != 0.0f) return keys;
  // The rest of the range is not rescaled: 0.1 reads 0, while 0.2 reads 0.2.
  if (std::abs(stick) < kStickDeadZone) return 0.0f;
  return std::clamp(stick, -1.0f, 1.0f);
}

}  // namespace

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name) {
  const std::string n = lower(name);
  for (const auto& [text, button] : kNamedButtons) {
    if (text == n) return button;
  }
  return std::nullopt;
}

std::string_view gamepadButtonName(GamepadButton button) {
  for (const auto& [text, b] : kNamedButtons) {
    if (b == button) return text;
  }
  return "none";
}

std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name) {
  const std::string n = lower(name);
  for (const auto& [text, axis] : kNamedAxes) {
    if (text == n) return axis;
  }
  return std::nullopt;
}

std::string_view gamepadAxisName(GamepadAxis axis) {
  for (const auto& [text, a] : kNamedAxes) {
    if (a == axis) return text;
  }
  return "none";
}

// Names must match exactly, case included; any other reads 0. With A held and the stick at 0.8,
// "Horizontal" is -1.
float Input::getAxis(std::string_view name) const {
  if (name == "Horizontal") {
    return combine(keyPair(*this, Key::Left, Key::A, Key::Right, Key::D), axis(GamepadAxis::LeftX));
  }
  if (name == "Vertical") {
    return combine(keyPair(*this, Key::Down, Key::S, Key::Up, Key::W), axis(GamepadAxis::LeftY));
  }
  // Not clamped, unlike the stick axes: 25 pixels of travel read 2.5.
  if (name == "Mouse X") return pointerDelta_.x * kPointerAxisPerPixel;
  if (name == "Mouse Y") return pointerDelta_.y * kPointerAxisPerPixel;
  return 0.0f;
}

}  // namespace rs
