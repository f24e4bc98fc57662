#pragma once
// The player's preferences on disk: an SQLite database "prefs.db" in the data folder.
// Values are read once at open and kept in memory; writes stay in memory until flush(),
// which commits them in one transaction. The app calls tick() every frame so that writes
// made without an explicit flush are saved every few seconds, and the destructor saves the
// rest at a normal exit.
//
// Wiring in the app (headless runs without a data folder use MemoryPreferences instead):
//   SqlitePreferences prefs(dataDir, report);
//   EncryptedPreferences balances(prefs, BalanceKey::loadOrCreate(keyFile, report), report);
//   CurrencyController::StoreBinding ledger(balances);  // economy/CurrencyController.h
//   services.prefs = &prefs;
//   every frame: prefs.tick(unscaledDeltaSeconds);

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/prefs/LockFile.h"
#include "platform/prefs/PrefsReport.h"
#include "platform/prefs/TablePreferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rs {

class SqlitePreferences final : public TablePreferences {
 public:
  static constexpr float kAutoFlushSeconds = 2.0f;
  static constexpr int kSchemaVersion = 1;
  static constexpr const char* kFileName = "prefs.db";
  static constexpr const char* kLockFileName = "prefs.lock";

  // Opens or creates dataDir/prefs.db (creating the folder). A file that is not a database
  // or fails its integrity check is reported, kept under a new name beside it, and replaced
  // by a fresh store. Throws PreferencesError, naming the path, when the folder cannot be
  // used, another instance holds it, or the store comes from a newer version of the game.
  explicit SqlitePreferences(const std::filesystem::path& dataDir,
                             PrefsReporter report = reportPrefsToStderr);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  bool flush() override;
  // Saves pending writes once kAutoFlushSeconds of real time have passed since the last save.
  void tick(float unscaledSeconds);

  // Called after every flush whose transaction reached the file, once the commit returned:
  // at that moment everything in memory is on disk. Not called for a failed flush.
  void setCommitListener(std::function<void()> listener) { onCommitted_ = std::move(listener); }

  const std::filesystem::path& databasePath() const { return dbPath_; }
  // The message of the last failed flush; empty once a flush succeeded.
  const std::string& lastError() const { return lastError_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  void open();
  void checkIntegrity();
  int schemaVersion();
  void createSchema();
  void loadValues();
  Statement prepare(const char* sql);
  void exec(const char* sql);
  void setAside(const std::string& reason);
  bool writePending(std::string& error);
  void fail(std::string message);

  PrefsReporter report_;
  std::filesystem::path dbPath_;
  LockFile lock_;  // taken before the database is touched
  DbHandle db_;
  Statement upsert_;
  Statement remove_;
  std::string lastError_;
  std::function<void()> onCommitted_;
  float sinceFlush_ = 0.0f;
};

}  // namespace rs
