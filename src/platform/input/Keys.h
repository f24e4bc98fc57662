#pragma once
// Keyboard keys and gamepad buttons by name, as scripts, settings and widgets write them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace rs {

enum class Key : std::uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Space, Return, Escape, Tab, Backspace, LeftShift, RightShift, LeftCtrl, RightCtrl,
  LeftAlt, RightAlt, Up, Down, Left, Right,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// Key names as scripts and settings write them ("w", "space", "escape", "up", "f11").
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

enum class GamepadButton : std::uint8_t {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight,
  LeftStick, RightStick,
  LeftTrigger, RightTrigger,  // the analogue triggers read as buttons past half way
  Count
};

// Gamepad button names as settings and widgets write them ("a", "start", "leftshoulder",
// "dpup", "righttrigger"), following SDL's controller names.
std::optional<GamepadButton> gamepadButtonFromName(std::string_view name);
std::string_view gamepadButtonName(GamepadButton button);
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Gamepad axis names as scripts write them ("leftx", "righty", "lefttrigger"), SDL's names.
std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name);
std::string_view gamepadAxisName(GamepadAxis axis);

}  // namespace rs
