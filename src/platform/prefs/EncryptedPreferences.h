#pragma once
// Integer values sealed with authenticated encryption, stored as strings under their own
// keys in a plain preferences store. A value that fails authentication (edited by hand,
// copied from another key, sealed with another install's key) is reported, kept under
// "<key>.rejected" for inspection, and read as absent.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/BalanceKey.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PrefsReport.h"

namespace rs {

class EncryptedPreferences {
 public:
  static constexpr std::string_view kRejectedSuffix = ".rejected";

  EncryptedPreferences(Preferences& store, const BalanceKey& key,
                       PrefsReporter report = reportPrefsToStderr);

  std::int32_t getInt(std::string_view key, std::int32_t defaultValue);
  void setInt(std::string_view key, std::int32_t value);
  bool hasKey(std::string_view key) const { return store_.hasKey(key); }
  bool flush() { return store_.flush(); }
  Preferences& store() { return store_; }

 private:
  void reject(std::string_view key, std::int32_t defaultValue, const char* why);

  Preferences& store_;
  BalanceKey key_;
  PrefsReporter report_;
  std::string scratch_;  // reused for every read, so reads do not allocate
};

}  // namespace rs
