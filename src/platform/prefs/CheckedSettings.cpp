/*
 * Reads single settings from the store and checks them before use. Each reader fetches the raw
 * value, returns the fallback silently when there is none, tests type and content, and otherwise
 * calls complain and returns the fallback. The store is only read.
 */
#include "platform/prefs/CheckedSettings.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace rs {
namespace {

std::string describe(const PrefValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // The quotes tell a stored string "1" from the number 1 in the log.
          return "\"" + v + "\"";
        } else {
          return std::to_string(v);
        }
      },
      value);
}

void complain(const SettingsLog& log, std::string_view key, const PrefValue& value,
              std::string_view expected, const std::string& fallback) {
  // An empty log function silences the message; the caller still returns its fallback.
  if (!log) return;
  log("setting " + std::string(key) + " holds " + describe(value) + ", not " +
      std::string(expected) + "; using " + fallback);
}

std::string shortFloat(float v) {
  std::string s = std::to_string(v);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  // to_string writes six decimals, so 0.5 goes from 0.500000 to 0.5, and 100 from 100.000000
  // through "100." to 100. The point stops the loop from eating zeros of the whole part.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

float readFloatSetting(const Preferences& prefs, std::string_view key, float fallback, float min,
                       float max, const SettingsLog& log) {
  const std::optional<PrefValue> value = prefs.getValue(key);
  if (!value) return fallback;
  float v = 0.0f;
  if (const auto* f = std::get_if<float>(&*value)) {
    v = *f;
  } else if (const auto* i = std::get_if<std::int32_t>(&*value)) {
    v = static_cast<float>(*i);
  } else {
    complain(log, key, *value, "a number", shortFloat(fallback));
    return fallback;
  }
  // NaN compares false with both bounds and would pass the range test alone, hence isfinite. Both
  // bounds are themselves allowed.
  if (!std::isfinite(v) || v < min || v > max) {
    complain(log, key, *value, "a number from " + shortFloat(min) + " to " + shortFloat(max),
             shortFloat(fallback));
    return fallback;
  }
  return v;
}

bool readBoolSetting(const Preferences& prefs, std::string_view key, bool fallback,
                     const SettingsLog& log) {
  const std::optional<PrefValue> value = prefs.getValue(key);
  if (!value) return fallback;
  // A stored 2, or a float 1.0, is rejected rather than read as true.
  if (const auto* i = std::get_if<std::int32_t>(&*value); i && (*i == 0 || *i == 1)) {
    return *i == 1;
  }
  complain(log, key, *value, "0 or 1", fallback ? "1" : "0");
  return fallback;
}

std::string readStringSetting(const Preferences& prefs, std::string_view key,
                              std::string_view fallback,
                              const std::function<bool(std::string_view)>& valid,
                              const SettingsLog& log) {
  const std::optional<PrefValue> value = prefs.getValue(key);
  if (!value) return std::string(fallback);
  // An empty `valid` accepts any string, but the stored type must still be a string.
  if (const auto* s = std::get_if<std::string>(&*value); s && (!valid || valid(*s))) return *s;
  complain(log, key, *value, "a valid value", "\"" + std::string(fallback) + "\"");
  return std::string(fallback);
}

}  // namespace rs
