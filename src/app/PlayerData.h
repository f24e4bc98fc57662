#pragma once
// Everything the player earns: the preferences store, the encrypted balances over it, and the
// ledger bound to them for as long as this lives.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/Report.h"
#include "platform/prefs/PrefsReport.h"

namespace rs {

class Preferences;
class SqlitePreferences;
class MemoryPreferences;
class EncryptedPreferences;
class SaveNotice;

class PlayerData {
 public:
  // With a data folder: the store on disk there (throws PreferencesError naming the path when
  // it cannot be used). Without one: a store in memory that nothing outlives.
  PlayerData(const std::optional<std::filesystem::path>& dataDir, const PrefsReporter& report);
  ~PlayerData();
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

  Preferences& prefs();
  // The store on disk, which saves pending writes every few seconds of real time; null when
  // nothing is kept.
  SqlitePreferences* savedStore() { return disk_.get(); }
  // Every key with its value for the run report; balances shown decrypted, so that the same
  // run gives the same report.
  std::vector<ReportPref> reportEntries();

 private:
  std::unique_ptr<SqlitePreferences> disk_;
  std::unique_ptr<MemoryPreferences> memory_;
  std::unique_ptr<EncryptedPreferences> balances_;
  struct Binding;
  std::unique_ptr<Binding> binding_;
  std::unique_ptr<SaveNotice> saveNotice_;  // with a store on disk
};

}  // namespace rs
