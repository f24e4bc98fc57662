#pragma once
// Boolean values over a plain preferences store (level-finished flags), stored as 1 or 0.

#include <string_view>

#include "platform/prefs/Preferences.h"

namespace rs {

class BoolPreferences {
 public:
  explicit BoolPreferences(Preferences& store) : store_(store) {}

  bool getBool(std::string_view key, bool defaultValue = false) const {
    return store_.hasKey(key) ? store_.getInt(key, 0) != 0 : defaultValue;
  }
  void setBool(std::string_view key, bool value) { store_.setInt(key, value ? 1 : 0); }

 private:
  Preferences& store_;
};

}  // namespace rs
