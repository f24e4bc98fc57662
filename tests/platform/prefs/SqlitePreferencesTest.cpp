// What the on-disk store keeps across runs, and when it writes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "TempDir.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs {
namespace {

class SqlitePreferencesTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePreferences> open() {
    return std::make_unique<SqlitePreferences>(
        dir.path(), [this](std::string_view m) { messages.emplace_back(m); });
  }
  // What another reader of the file (a later run after a crash) would see right now.
  int committedRows() const {
    // A second, read-only connection sees only committed data, so writes the store still holds in
    // memory are not counted. If the query cannot run, the step yields no row and the result is
    // -1, which no expected count matches.
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &s, nullptr);
    const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
  }

  test::TempDir dir;
  std::vector<std::string> messages;
};

TEST_F(SqlitePreferencesTest, ValuesOfEveryTypeSurviveReopenExactly) {
  // The float right after 0.1f differs from it by the smallest possible step, so a store that
  // rounded through short decimal text would fail the exact comparison.
  const float awkward = std::nextafter(0.1f, 1.0f);
  // The explicit length carries the string past the NUL; built from the literal alone it would
  // stop after ten bytes.
  const std::string text("unlock \xC3\xA9\n\0tail", 14);  // UTF-8, newline, embedded NUL
  {
    auto p = open();
    p->setInt("min", std::numeric_limits<std::int32_t>::min());
    p->setInt("max", std::numeric_limits<std::int32_t>::max());
    p->setFloat("speed0", awkward);
    p->setFloat("neg", -0.0f);
    p->setString("level1Status", text);
    ASSERT_TRUE(p->flush());
  }
  auto p = open();
  EXPECT_EQ(p->getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(p->getInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(p->getFloat("speed0"), awkward);
  // -0.0f compares equal to 0.0f, so only the sign bit can show a loss.
  EXPECT_TRUE(std::signbit(p->getFloat("neg")));
  EXPECT_EQ(p->getString("level1Status"), text);
  EXPECT_EQ(p->getInt("speed0", 3), 3);  // the type survives too
  EXPECT_TRUE(messages.empty());
}

TEST_F(SqlitePreferencesTest, FlushCommitsAndDestructorSavesUnflushedWrites) {
  {
    auto p = open();
    p->setInt("sound", 1);
    // A count of 0 and not -1 also shows that opening already created the table.
    EXPECT_EQ(committedRows(), 0) << "writes stay in memory until a flush";
    ASSERT_TRUE(p->flush());
    EXPECT_EQ(committedRows(), 1);
    p->setInt("music", 1);  // never flushed explicitly
    // sound is already a committed row, so the destructor has to carry out the deletion as well as
    // the write.
    p->deleteKey("sound");
  }
  auto p = open();
  EXPECT_EQ(p->getInt("music"), 1);
  EXPECT_FALSE(p->hasKey("sound"));
}

TEST_F(SqlitePreferencesTest, TickSavesPendingWritesEveryFewSeconds) {
  auto p = open();
  p->setInt("controler", 1);
  // Each tick covers 0.6 of the interval. One alone is too short, two add up to 1.2 and trigger
  // the save.
  p->tick(SqlitePreferences::kAutoFlushSeconds * 0.6f);
  EXPECT_EQ(committedRows(), 0);
  p->tick(SqlitePreferences::kAutoFlushSeconds * 0.6f);
  EXPECT_EQ(committedRows(), 1);
  EXPECT_FALSE(p->hasPendingChanges());
}

TEST_F(SqlitePreferencesTest, CommitListenerHearsOfEachSaveAfterItReachedTheFile) {
  auto p = open();
  std::vector<int> rowsSeen;  // what another reader of the file saw when the listener ran
  p->setCommitListener([&] { rowsSeen.push_back(committedRows()); });
  p->setInt("Doller", 31160);
  p->setInt("isFinished1", 1);
  ASSERT_TRUE(p->flush());
  // Two keys saved by one flush make one call, and it already sees both rows.
  EXPECT_EQ(rowsSeen, std::vector<int>{2});
  ASSERT_TRUE(p->flush());  // nothing pending: no save, nothing to hear
  p->tick(SqlitePreferences::kAutoFlushSeconds);
  EXPECT_EQ(rowsSeen, std::vector<int>{2});
  p->setInt("sound", 1);
  p->tick(SqlitePreferences::kAutoFlushSeconds);
  EXPECT_EQ(rowsSeen, (std::vector<int>{2, 3}));
}

TEST_F(SqlitePreferencesTest, DeletedThenRewrittenKeyKeepsTheNewValue) {
  {
    auto p = open();
    p->setInt("count", 1);
    ASSERT_TRUE(p->flush());
    // Both the delete and the new value come before the next flush. Were the delete applied after
    // the write, the key would be lost.
    p->deleteKey("count");
    p->setInt("count", 2);
    ASSERT_TRUE(p->flush());
  }
  EXPECT_EQ(open()->getInt("count"), 2);
}

TEST_F(SqlitePreferencesTest, StoreCarriesItsSchemaVersionAndRefusesNewerOnes) {
  // Opening and closing at once creates the file with its schema and leaves the folder free for
  // the raw connection.
  open().reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(s, 0), SqlitePreferences::kSchemaVersion);
  // sqlite3_close refuses to close a connection that still has an unfinalized statement, so the
  // order matters.
  sqlite3_finalize(s);
  sqlite3_exec(db, "INSERT INTO prefs VALUES('gold', 0, 99); PRAGMA user_version = 99", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);

  try {
    open();
    FAIL() << "a store from a newer version must not be opened";
  } catch (const PreferencesError& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "prefs.db").string()), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("newer version"), std::string::npos);
  }
  // Left untouched: its data is still there for the newer game.
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'gold'", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(s, 0), 99);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

}  // namespace
}  // namespace rs
