// A damaged store, a second game instance and a disk that refuses writes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "TempDir.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs {
namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed before the function returns, and a store
// opened next sees the full bytes. Earlier content is replaced.
void writeAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

class SqliteFaultsTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePreferences> open() {
    return std::make_unique<SqlitePreferences>(
        dir.path(), [this](std::string_view m) { messages.emplace_back(m); });
  }
  std::vector<std::filesystem::path> setAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      // Log and shared-memory files moved along with a damaged store are skipped, so one damaged
      // store counts as one entry.
      if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        found.push_back(e.path());
      }
    }
    return found;
  }
  // A closed, checkpointed store with enough rows to span several pages.
  void writeManyKeys() {
    // 400 values of 40 bytes are 16000 bytes before any key, well over three 4096-byte pages. The
    // store closes when p goes out of scope, so the caller may then edit the file directly.
    auto p = open();
    for (int i = 0; i < 400; ++i) p->setString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(p->flush());
  }
  // Opens the store over a file the test has spoiled and expects a working empty one, with the old
  // bytes kept in a single set-aside file and a single message naming both paths. messages must be
  // empty on entry, since the count covers everything heard since it was last cleared.
  void expectRecovered(const std::string& originalBytes) {
    auto p = open();
    EXPECT_TRUE(p->entries().empty()) << "a fresh store starts empty";
    p->setInt("gold", 1);
    EXPECT_TRUE(p->flush());
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readAll(aside.front()) == originalBytes) << "the bad file is kept byte for byte";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find((dir / "prefs.db").string()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(aside.front().string()), std::string::npos) << messages[0];
  }

  test::TempDir dir;
  std::vector<std::string> messages;
};

TEST_F(SqliteFaultsTest, FileThatIsNotADatabaseIsKeptAsideAndAFreshStoreStarts) {
  const std::string garbage =
      "this is not a database, it is a note the player left here\n" + std::string(5000, 'x');
  writeAll(dir / "prefs.db", garbage);
  writeAll(dir / "prefs.db-wal", "log that belongs to it");
  expectRecovered(garbage);
  std::filesystem::path log = setAside().front();
  // += appends to the file name itself, while / would add a new path component.
  log += "-wal";
  EXPECT_EQ(readAll(log), "log that belongs to it") << "the log moves with its file";
}

TEST_F(SqliteFaultsTest, DamagedPageIsFoundByTheIntegrityCheck) {
  writeManyKeys();
  std::string bytes = readAll(dir / "prefs.db");
  // The overwritten range is bytes 4096 to 8191, so the file has to be longer than that for the
  // damage to fall inside existing data.
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Scribble over the second page, leaving the header intact so the file still opens.
  for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  writeAll(dir / "prefs.db", bytes);
  // expectRecovered wants exactly one message, so anything heard while filling the store is
  // dropped first.
  messages.clear();
  expectRecovered(bytes);
}

TEST_F(SqliteFaultsTest, ForeignDatabaseIsNotTakenOver) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  // A valid SQLite file whose prefs table has other columns: nothing is corrupt, yet it goes
  // through the same recovery as a damaged one.
  sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('mine')", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  expectRecovered(readAll(dir / "prefs.db"));
}

TEST_F(SqliteFaultsTest, EmptyFileIsAnEmptyStoreNotDamage) {
  writeAll(dir / "prefs.db", "");
  auto p = open();
  EXPECT_TRUE(p->entries().empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(setAside().empty());
}

TEST_F(SqliteFaultsTest, SecondInstanceOnTheSameFolderIsRefusedWithAClearMessage) {
  auto first = open();
  first->setInt("count", 1);
  try {
    open();
    FAIL() << "a second store on the same folder must not open";
  } catch (const PreferencesError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("another rotorstrike instance"), std::string::npos) << what;
    EXPECT_NE(what.find(dir.path().string()), std::string::npos) << what;
    // Both stores live in this process, so the pid the message gives for the holder is our own.
    EXPECT_NE(what.find(std::to_string(getpid())), std::string::npos) << what;
  }
  // The first one is unharmed and the folder is free again once it closes.
  EXPECT_TRUE(first->flush());
  first.reset();
  EXPECT_EQ(open()->getInt("count"), 1);
}

TEST_F(SqliteFaultsTest, SecondProcessIsRefusedToo) {
  auto first = open();
  // The child inherits a copy of first. It leaves through _exit so that neither that copy's
  // destructor nor the fixture's TempDir runs in the child and touches files the parent still
  // uses.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      SqlitePreferences second(dir.path(), [](std::string_view) {});
      _exit(1);
    } catch (const PreferencesError&) {
      _exit(0);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child opened a store another process holds";
}

TEST_F(SqliteFaultsTest, UnusableDataFolderIsAnErrorNamingIt) {
  writeAll(dir / "blocker", "a file where the folder should be");
  try {
    // A path below a regular file cannot become a folder for any user, root included.
    SqlitePreferences p(dir / "blocker" / "rotorstrike", [](std::string_view) {});
    FAIL();
  } catch (const PreferencesError& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "blocker").string()), std::string::npos)
        << e.what();
  }
}

// A full disk, made real with a file size limit in a child process (root ignores
// permissions, so a read-only file would not do).
TEST_F(SqliteFaultsTest, FailedFlushIsReportedAndKeepsTheWritesPending) {
  {
    // The store is closed before the fork, because the child has to open the same folder itself.
    auto p = open();
    p->setInt("gold", 7);
    ASSERT_TRUE(p->flush());
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::vector<std::string> seen;
    SqlitePreferences p(dir.path(), [&](std::string_view m) { seen.emplace_back(m); });
    // By default SIGXFSZ kills the process; ignored, an oversized write fails with an error the
    // store can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    p.setInt("gold", 8);
    p.setString("big", std::string(1 << 20, 'z'));
    // Each failed check sets its own bit, so an exit status of 3 means flush claimed success (1)
    // and nothing was left pending (2).
    int code = 0;
    if (p.flush()) code |= 1;
    if (!p.hasPendingChanges()) code |= 2;
    if (seen.size() != 1 || seen[0].find((dir / "prefs.db").string()) == std::string::npos)
      code |= 4;
    if (p.flush() || seen.size() != 1) code |= 8;  // still failing, reported once
    if (p.lastError().empty()) code |= 16;
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "child died with signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bit mask): " << WEXITSTATUS(status);
  // The last good commit is intact and nothing half-written shows.
  auto p = open();
  // gold 8 was part of the flush that failed with big, so reading 7 shows that none of it was
  // kept.
  EXPECT_EQ(p->getInt("gold"), 7);
  EXPECT_FALSE(p->hasKey("big"));
}

// Once the disk takes writes again, the writes kept from the failed save reach the file.
TEST_F(SqliteFaultsTest, WritesKeptFromAFailedFlushAreSavedWhenTheDiskRecovers) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::vector<std::string> seen;
    int code = 0;
    {
      SqlitePreferences p(dir.path(), [&](std::string_view m) { seen.emplace_back(m); });
      int commitsHeard = 0;  // a failed save must not pass for a saved one
      p.setCommitListener([&] { ++commitsHeard; });
      signal(SIGXFSZ, SIG_IGN);
      // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
      // limit, which the recovery below depends on.
      rlimit limit{64 * 1024, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
      p.setInt("Doller", 30500);
      p.setString("big", std::string(1 << 20, 'z'));
      if (p.flush() || commitsHeard != 0) code |= 1;
      limit.rlim_cur = RLIM_INFINITY;
      setrlimit(RLIMIT_FSIZE, &limit);
      // No value is set again here: the second flush has to save what the first one kept.
      if (!p.flush() || commitsHeard != 1) code |= 2;
      if (p.hasPendingChanges() || !p.lastError().empty()) code |= 4;
      if (seen.size() != 2 || seen[1].find("saved again") == std::string::npos) code |= 8;
    }
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "child died with signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bit mask): " << WEXITSTATUS(status);
  auto p = open();
  EXPECT_EQ(p->getInt("Doller"), 30500);
  EXPECT_EQ(p->getString("big").size(), std::size_t{1} << 20);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace rs
