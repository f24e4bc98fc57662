#include "platform/prefs/SqlitePreferences.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <vector>

namespace rs {

namespace {

enum ValueKind : int { kIntValue = 0, kFloatValue = 1, kStringValue = 2 };

// Thrown inside open() when the file is unusable as a store but can be set aside.
struct DamagedStore {
  std::string reason;
};

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::filesystem::path lockPathIn(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    throw PreferencesError("cannot create data folder " + dataDir.string() + ": " + ec.message());
  }
  return dataDir / SqlitePreferences::kLockFileName;
}

std::string timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
  std::filesystem::path out = p;
  out += std::string(suffix);
  return out;
}

}  // namespace

void SqlitePreferences::DbCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqlitePreferences::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& dataDir, PrefsReporter report)
    : report_(report ? std::move(report) : PrefsReporter(reportPrefsToStderr)),
      dbPath_(dataDir / kFileName),
      lock_(lockPathIn(dataDir)) {
  try {
    open();
  } catch (const DamagedStore& damaged) {
    setAside(damaged.reason);
    try {
      open();
    } catch (const DamagedStore& again) {
      throw PreferencesError("cannot start a fresh preferences store at " + dbPath_.string() +
                             ": " + again.reason);
    }
  }
}

SqlitePreferences::~SqlitePreferences() {
  // A failure is reported by flush itself; a throw here (out of memory) would end the game
  // on the way out, so it is swallowed: the last flush's data is safe on disk either way.
  try {
    if (db_ && hasPendingChanges()) flush();
  } catch (...) {  // NOLINT(bugprone-empty-catch)
  }
}

void SqlitePreferences::open() {
  upsert_.reset();
  remove_.reset();
  db_.reset();
  table_ = PrefTable{};

  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(dbPath_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // a handle comes back even on failure and must be closed
  if (rc != SQLITE_OK) {
    throw PreferencesError("cannot open preferences store " + dbPath_.string() + ": " +
                           (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  // Only this process uses the file (the lock file sees to that); a short wait covers an
  // inspecting tool holding a read lock.
  sqlite3_busy_timeout(db_.get(), 250);
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    report_("preferences store " + dbPath_.string() +
            " is read-only; settings and balances will not be saved");
  }

  checkIntegrity();
  const int version = schemaVersion();  // read-only checks first: a foreign file stays as it was
  // WAL: a commit is one append to the log, so a crash at any point leaves the last
  // committed state readable. synchronous=FULL syncs the log at every commit, so a flushed
  // value also survives a power cut (NORMAL would only survive a crash of the game).
  // journal_mode persists in the file; synchronous is per connection, so both are set here.
  exec("PRAGMA journal_mode=WAL");
  exec("PRAGMA synchronous=FULL");
  if (version == 0) createSchema();
  loadValues();
  upsert_ = prepare(
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  remove_ = prepare("DELETE FROM prefs WHERE key = ?1");
}

// sqlite3_open_v2 accepts any file; garbage shows on the first statement, and a damaged
// page can still read, so every open runs the quick integrity check.
void SqlitePreferences::checkIntegrity() {
  Statement check = prepare("PRAGMA quick_check");
  std::vector<std::string> problems;
  int rc;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string row = text ? text : "";
    if (row != "ok") problems.push_back(row);
  }
  if (rc != SQLITE_DONE) {
    if (isDamage(rc)) throw DamagedStore{sqlite3_errmsg(db_.get())};
    throw PreferencesError("cannot read preferences store " + dbPath_.string() + ": " +
                           sqlite3_errmsg(db_.get()));
  }
  if (!problems.empty()) throw DamagedStore{"integrity check: " + problems.front()};
}

// The schema version, after making sure the file is ours (or new and empty).
int SqlitePreferences::schemaVersion() {
  Statement version = prepare("PRAGMA user_version");
  const int found =
      sqlite3_step(version.get()) == SQLITE_ROW ? sqlite3_column_int(version.get(), 0) : 0;
  version.reset();
  if (found > kSchemaVersion) {
    throw PreferencesError("preferences store " + dbPath_.string() +
                           " was written by a newer version of the game (schema " +
                           std::to_string(found) + ", this build knows up to " +
                           std::to_string(kSchemaVersion) + "); it was left untouched");
  }
  Statement tables = prepare("SELECT count(*) FROM sqlite_schema");
  const int objects =
      sqlite3_step(tables.get()) == SQLITE_ROW ? sqlite3_column_int(tables.get(), 0) : 0;
  tables.reset();
  if (found == 0 && objects > 0) {
    throw DamagedStore{"not a rotorstrike preferences store (holds other tables)"};
  }
  if (found > 0) prepare("SELECT key, kind, value FROM prefs");  // throws when the shape is wrong
  return found;
}

void SqlitePreferences::createSchema() {
  exec("BEGIN IMMEDIATE");
  exec(
      "CREATE TABLE prefs("
      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
  exec("PRAGMA user_version = 1");
  exec("COMMIT");
}

void SqlitePreferences::loadValues() {
  Statement select = prepare("SELECT key, kind, value FROM prefs");
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!key) continue;
    switch (sqlite3_column_int(select.get(), 1)) {
      case kIntValue:
        table_.load(key, static_cast<std::int32_t>(sqlite3_column_int(select.get(), 2)));
        break;
      case kFloatValue:
        table_.load(key, static_cast<float>(sqlite3_column_double(select.get(), 2)));
        break;
      case kStringValue: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
        const int bytes = sqlite3_column_bytes(select.get(), 2);
        table_.load(key, std::string(text ? text : "", static_cast<std::size_t>(bytes)));
        break;
      }
      default:
        report_("preferences store " + dbPath_.string() + ": key \"" + key +
                "\" has an unknown value kind; it is ignored");
    }
  }
  if (rc != SQLITE_DONE) {
    if (isDamage(rc)) throw DamagedStore{sqlite3_errmsg(db_.get())};
    throw PreferencesError("cannot read preferences store " + dbPath_.string() + ": " +
                           sqlite3_errmsg(db_.get()));
  }
}

SqlitePreferences::Statement SqlitePreferences::prepare(const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (rc == SQLITE_OK) return statement;
  // A database made by something else (no table of ours, other columns) is not ours to use.
  if (isDamage(rc) || (rc & 0xff) == SQLITE_ERROR) {
    throw DamagedStore{std::string("not a rotorstrike preferences store (") +
                       sqlite3_errmsg(db_.get()) + ")"};
  }
  throw PreferencesError("cannot use preferences store " + dbPath_.string() + ": " +
                         sqlite3_errmsg(db_.get()));
}

void SqlitePreferences::exec(const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return;
  std::string text = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  if (isDamage(rc)) throw DamagedStore{text};
  throw PreferencesError("cannot use preferences store " + dbPath_.string() + ": " + text);
}

// Keeps the damaged file (and its log files, which hold committed data of their own) under
// a new name beside the store, so nothing is overwritten.
void SqlitePreferences::setAside(const std::string& reason) {
  upsert_.reset();
  remove_.reset();
  // The last connection to close would checkpoint the log into the file and delete it.
  if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db_.reset();
  table_ = PrefTable{};

  const std::filesystem::path base = withSuffix(dbPath_, ".damaged-" + timestamp());
  std::filesystem::path aside = base;
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = base;
    aside += '-';
    aside += std::to_string(n);
  }
  std::error_code ec;
  std::filesystem::rename(dbPath_, aside, ec);
  if (ec) {
    throw PreferencesError("preferences store " + dbPath_.string() + " is damaged (" + reason +
                           ") and could not be moved aside: " + ec.message());
  }
  for (const char* log : {"-wal", "-shm"}) {
    const std::filesystem::path from = withSuffix(dbPath_, log);
    if (std::filesystem::exists(from)) std::filesystem::rename(from, withSuffix(aside, log), ec);
  }
  report_("preferences store " + dbPath_.string() + " is damaged (" + reason + "); kept it as " +
          aside.string() + " and started a fresh store");
}

bool SqlitePreferences::flush() {
  if (!hasPendingChanges()) return true;
  std::string error;
  if (!writePending(error)) {
    if (sqlite3_get_autocommit(db_.get()) == 0) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    fail("could not save preferences to " + dbPath_.string() + ": " + error +
         " (the changes stay in memory and saving is tried again)");
    return false;
  }
  table_.markClean();
  sinceFlush_ = 0.0f;
  if (!lastError_.empty()) {
    lastError_.clear();
    report_("preferences saved again to " + dbPath_.string());
  }
  if (onCommitted_) onCommitted_();
  return true;
}

bool SqlitePreferences::writePending(std::string& error) {
  sqlite3* db = db_.get();
  auto failed = [&](int rc) {
    error = sqlite3_errmsg(db);
    if (error.empty()) error = sqlite3_errstr(rc);
    return false;
  };
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failed(rc);

  for (const std::string& key : table_.deletedKeys()) {
    sqlite3_reset(remove_.get());
    sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if ((rc = sqlite3_step(remove_.get())) != SQLITE_DONE) {
      failed(rc);
      sqlite3_reset(remove_.get());
      return false;
    }
  }
  sqlite3_reset(remove_.get());

  rc = SQLITE_DONE;
  table_.forEachChanged([&](const std::string& key, const PrefValue& value) {
    if (rc != SQLITE_DONE) return;
    sqlite3_stmt* s = upsert_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(s, 2, kIntValue);
      sqlite3_bind_int(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(s, 2, kFloatValue);
      sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_int(s, 2, kStringValue);
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if ((rc = sqlite3_step(s)) != SQLITE_DONE) failed(rc);
  });
  sqlite3_reset(upsert_.get());
  if (rc != SQLITE_DONE) return false;

  rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  return true;
}

// Reports a failure once; a save that keeps failing the same way does not flood the log.
void SqlitePreferences::fail(std::string message) {
  if (message == lastError_) return;
  lastError_ = std::move(message);
  report_(lastError_);
}

void SqlitePreferences::tick(float unscaledSeconds) {
  sinceFlush_ += unscaledSeconds;
  if (sinceFlush_ < kAutoFlushSeconds) return;
  sinceFlush_ = 0.0f;
  if (hasPendingChanges()) flush();
}

}  // namespace rs
