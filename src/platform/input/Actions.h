#pragma once
// The player's named actions and their default bindings. Each has up to two keys and one
// gamepad button; the player may rebind the first key and the button (the second key is an
// alternative that ships with the game, the arrows beside WASD). Actions of one context can
// be live at once, so a key may serve one action of each context but not two of one.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/input/Keys.h"

namespace rs {

enum class Action : std::uint8_t {
  TiltUp, TiltDown, TiltLeft, TiltRight,
  Forward, Back,
  Fire, Rockets, Missiles, Bombs,
  Boost, CockpitView, Recalibrate, Pause,
  Supply1, Supply2, Supply3,
  ControlsHelp,
  Confirm, Cancel,
  Count
};

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::Count);

// Flight actions are live during a mission, menu actions on panels and screens.
enum class ActionContext : std::uint8_t { Flight, Menu };

struct ActionInfo {
  Action action;
  std::string_view name;   // as content and the preferences store write it ("fire")
  std::string_view label;  // as the settings screen shows it
  ActionContext context;
  Key key;
  Key key2;
  std::optional<GamepadButton> pad;
};

// Every action in order, with its defaults.
std::span<const ActionInfo> actionTable();
const ActionInfo& actionInfo(Action action);
std::optional<Action> actionFromName(std::string_view name);

}  // namespace rs
