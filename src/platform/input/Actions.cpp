/*
 * Holds the fixed table of actions with their names, labels, contexts and default inputs, and
 * looks rows up by position or by name. The enum value doubles as the row number, which a
 * compile-time check enforces. The table is constant, so the references and spans handed out stay
 * valid for the whole run.
 */
#include "platform/input/Actions.h"

#include <array>

namespace rs {
namespace {

using enum Action;
using GB = GamepadButton;
constexpr ActionContext kFlight = ActionContext::Flight;
constexpr ActionContext kMenu = ActionContext::Menu;
constexpr std::optional<GamepadButton> kNoPad;

// The one table of defaults. Tilting has no button: the right stick tilts (see TiltEmulator).
constexpr std::array<ActionInfo, kActionCount> kActions{{
    {TiltUp, "tiltUp", "TILT UP (NOSE DOWN)", kFlight, Key::W, Key::Up, kNoPad},
    {TiltDown, "tiltDown", "TILT DOWN (NOSE UP)", kFlight, Key::S, Key::Down, kNoPad},
    {TiltLeft, "tiltLeft", "TILT LEFT", kFlight, Key::A, Key::Left, kNoPad},
    {TiltRight, "tiltRight", "TILT RIGHT", kFlight, Key::D, Key::Right, kNoPad},
    {Forward, "forward", "FORWARD", kFlight, Key::E, Key::None, GB::RightShoulder},
    {Back, "back", "BACK", kFlight, Key::Q, Key::None, GB::LeftShoulder},
    {Fire, "fire", "FIRE GUN", kFlight, Key::F, Key::None, GB::RightTrigger},
    {Rockets, "rockets", "ROCKETS", kFlight, Key::R, Key::None, GB::LeftTrigger},
    {Missiles, "missiles", "MISSILES", kFlight, Key::G, Key::None, GB::Y},
    {Bombs, "bombs", "BOMBS", kFlight, Key::B, Key::None, GB::B},
    {Boost, "boost", "BOOST", kFlight, Key::Space, Key::None, GB::A},
    {CockpitView, "cockpitView", "COCKPIT VIEW", kFlight, Key::C, Key::None, GB::DPadDown},
    {Recalibrate, "recalibrate", "RECALIBRATE TILT", kFlight, Key::T, Key::None, GB::RightStick},
    {Pause, "pause", "PAUSE", kFlight, Key::Escape, Key::P, GB::Start},
    {Supply1, "supply1", "REFILL", kFlight, Key::Num1, Key::None, GB::DPadLeft},
    {Supply2, "supply2", "REPAIR", kFlight, Key::Num2, Key::None, GB::DPadUp},
    {Supply3, "supply3", "SHIELD", kFlight, Key::Num3, Key::None, GB::DPadRight},
    {ControlsHelp, "controlsHelp", "CONTROLS HELP", kFlight, Key::H, Key::None, GB::Back},
    {Confirm, "confirm", "CONFIRM", kMenu, Key::Return, Key::None, GB::A},
    {Cancel, "cancel", "CANCEL / BACK", kMenu, Key::Escape, Key::None, GB::B},
}};

// Guards the direct indexing in actionInfo(). It also catches a forgotten row: the array has
// kActionCount entries, so a missing one leaves a zeroed entry at the end, whose action reads as
// TiltUp (0) instead of its own index, and the build stops.
constexpr bool tableInOrder() {
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    if (static_cast<std::size_t>(kActions[i].action) != i) return false;
  }
  return true;
}
static_assert(tableInOrder(), "the action table lists the actions in their enum order");

}  // namespace

std::span<const ActionInfo> actionTable() { return kActions; }

// The action must be below Count; the index is not checked.
const ActionInfo& actionInfo(Action action) { return kActions[static_cast<std::size_t>(action)]; }

// Matches the exact spelling, case included: "fire" gives Fire, while "Fire" or an unknown name
// gives nullopt.
std::optional<Action> actionFromName(std::string_view name) {
  for (const ActionInfo& info : kActions) {
    if (info.name == name) return info.action;
  }
  return std::nullopt;
}

}  // namespace rs
