/*
 * Maps the player's bindings and tilt settings to entries in the preferences store and back. Each
 * action has three text slots, whose keys come from bindingKey, and an empty string stands for an
 * unbound slot in both directions. Loading walks the action table rather than the store, so
 * entries for actions outside the table are never looked at.
 */
#include "platform/input/InputPrefs.h"

#include "platform/input/InputSettings.h"
#include "platform/prefs/SettingKeys.h"

namespace rs {
namespace {

// The slot names are part of the stored key: renaming one would leave bindings already saved under
// the old name unread.
constexpr std::string_view kKey = "key";
constexpr std::string_view kKey2 = "key2";
constexpr std::string_view kPad = "pad";

// Turns "no key" into the empty string, which readKey turns back into Key::None.
std::string_view nameOf(Key key) { return key == Key::None ? std::string_view() : keyName(key); }

Key readKey(const Preferences& prefs, Action action, std::string_view slot, Key fallback,
            const SettingsLog& log) {
  const auto valid = [](std::string_view s) { return s.empty() || keyFromName(s).has_value(); };
  // The default is passed as text, so name is expected to be empty or a known key name; the
  // dereference below relies on that.
  const std::string name =
      readStringSetting(prefs, bindingKey(action, slot), nameOf(fallback), valid, log);
  return name.empty() ? Key::None : *keyFromName(name);
}

}  // namespace

std::string bindingKey(Action action, std::string_view slot) {
  std::string key(settings::kBindPrefix);
  key += actionInfo(action).name;
  key += '.';
  key += slot;
  return key;
}

// Overwrites the binding of each action in the table, so whatever the map held for it before is
// lost.
void loadBindings(ActionMap& map, const Preferences& prefs, const SettingsLog& log) {
  for (const ActionInfo& info : actionTable()) {
    ActionBinding b;
    b.key = readKey(prefs, info.action, kKey, info.key, log);
    b.key2 = readKey(prefs, info.action, kKey2, info.key2, log);
    const auto valid = [](std::string_view s) {
      return s.empty() || gamepadButtonFromName(s).has_value();
    };
    const std::string pad = readStringSetting(
        prefs, bindingKey(info.action, kPad),
        info.pad ? gamepadButtonName(*info.pad) : std::string_view(), valid, log);
    // An empty string leaves the pad slot without a button, even when the action has a default
    // one.
    b.pad = pad.empty() ? std::nullopt : gamepadButtonFromName(pad);
    map.set(info.action, b);
  }
}

void saveBinding(const ActionMap& map, Action action, Preferences& prefs) {
  const ActionBinding& b = map.binding(action);
  prefs.setString(bindingKey(action, kKey), nameOf(b.key));
  prefs.setString(bindingKey(action, kKey2), nameOf(b.key2));
  prefs.setString(bindingKey(action, kPad),
                  b.pad ? gamepadButtonName(*b.pad) : std::string_view());
}

void clearBindings(Preferences& prefs) {
  for (const ActionInfo& info : actionTable()) {
    for (std::string_view slot : {kKey, kKey2, kPad}) prefs.deleteKey(bindingKey(info.action, slot));
  }
}

TiltTuning loadTiltTuning(const Preferences& prefs, const SettingsLog& log) {
  TiltTuning t;
  t.sensitivity = readFloatSetting(prefs, settings::tiltSensitivity, 1.0f, kMinTiltSensitivity,
                                   kMaxTiltSensitivity, log);
  t.deadZone = readFloatSetting(prefs, settings::tiltDeadZone, 0.0f, 0.0f, kMaxTiltDeadZone, log);
  t.invertPitch = readBoolSetting(prefs, settings::invertPitch, false, log);
  return t;
}

void saveTiltTuning(const TiltTuning& tuning, Preferences& prefs) {
  prefs.setFloat(settings::tiltSensitivity, tuning.sensitivity);
  prefs.setFloat(settings::tiltDeadZone, tuning.deadZone);
  // The flag is stored as an integer, 1 or 0.
  prefs.setInt(settings::invertPitch, tuning.invertPitch ? 1 : 0);
}

}  // namespace rs
