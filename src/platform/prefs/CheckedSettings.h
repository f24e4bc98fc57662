#pragma once
// Reads of the player's settings that a hand-edited or damaged store cannot push out of range:
// a value of the wrong type, not finite or outside its range reads as the default, says so in
// one line to `log`, and is left in the store as it is (nothing is rewritten behind the
// player's back). An absent key is simply the default.

#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs/Preferences.h"

namespace rs {

using SettingsLog = std::function<void(std::string_view)>;

// An integer is taken for a float (1 for 1.0).
float readFloatSetting(const Preferences& prefs, std::string_view key, float fallback, float min,
                       float max, const SettingsLog& log);
// 0 or 1 only.
bool readBoolSetting(const Preferences& prefs, std::string_view key, bool fallback,
                     const SettingsLog& log);
// A string that `valid` accepts.
std::string readStringSetting(const Preferences& prefs, std::string_view key,
                              std::string_view fallback,
                              const std::function<bool(std::string_view)>& valid,
                              const SettingsLog& log);

}  // namespace rs
