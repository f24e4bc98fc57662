#pragma once
// The persistent preferences service: a flat map from string keys to 32-bit integers, floats
// and strings. Reads never fail: an absent key (or one holding another type) yields the
// default. Writes stay in memory until flush() makes them durable.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rs {

using PrefValue = std::variant<std::int32_t, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;

  friend bool operator==(const PrefEntry&, const PrefEntry&) = default;
};

// A store that cannot be opened at all (data folder unusable, held by another instance...).
// The message names the path and the cause.
class PreferencesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  virtual float getFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  // Copies a string value into `out`, reusing its capacity; false when absent or not a string.
  virtual bool readString(std::string_view key, std::string& out) const = 0;
  // The stored value whatever its type, or nothing.
  virtual std::optional<PrefValue> getValue(std::string_view key) const = 0;

  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void setValue(std::string_view key, const PrefValue& value) = 0;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual void deleteKey(std::string_view key) = 0;

  // Makes every write so far durable. False when that failed; the failure has been reported
  // and the writes stay pending, so a later flush tries again.
  virtual bool flush() = 0;

  // Every key with its value, sorted by key (for the headless report).
  virtual std::vector<PrefEntry> entries() const = 0;
};

}  // namespace rs
