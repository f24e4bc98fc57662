#pragma once
// The player's bindings and tilt settings in the preferences store. A binding that names no
// key or button, or is not a string, reads as the action's default with a line to `log`; an
// empty string unbinds it.

#include "platform/input/ActionMap.h"
#include "platform/input/Input.h"
#include "platform/prefs/CheckedSettings.h"

namespace rs {

// "bind.fire.key", "bind.fire.key2", "bind.fire.pad".
std::string bindingKey(Action action, std::string_view slot);

void loadBindings(ActionMap& map, const Preferences& prefs, const SettingsLog& log);
// Writes the bindings of `action` (a rebind swaps two actions: save both).
void saveBinding(const ActionMap& map, Action action, Preferences& prefs);
// Forgets every stored binding: the defaults apply again.
void clearBindings(Preferences& prefs);

// Defaults: sensitivity 1, dead zone 0, pitch not inverted.
TiltTuning loadTiltTuning(const Preferences& prefs, const SettingsLog& log);
void saveTiltTuning(const TiltTuning& tuning, Preferences& prefs);

inline constexpr float kMaxTiltDeadZone = 0.9f;

}  // namespace rs
