// Behaviour every preferences store shares, run against the memory and the SQLite store.

#include <gtest/gtest.h>

#include <memory>

#include "TempDir.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs {
namespace {

// The typed fixture needs each wrapper to be default constructible and to have a member called
// prefs.
struct MemoryStore {
  MemoryPreferences prefs;
};
// The folder is declared before the store, so it exists when the store opens and outlives it on
// destruction.
struct SqliteStore {
  test::TempDir dir;
  SqlitePreferences prefs{dir.path(), [](std::string_view) {}};
};

template <class S>
class PreferencesContract : public ::testing::Test {
 protected:
  S store;
  // Bound to the base class, so the tests go through the shared interface. It must follow store,
  // which it refers to.
  Preferences& prefs = store.prefs;
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PreferencesContract, Stores);

TYPED_TEST(PreferencesContract, AbsentKeysReadAsTheirDefaults) {
  Preferences& p = this->prefs;
  EXPECT_EQ(p.getInt("count"), 0);
  EXPECT_EQ(p.getInt("count", 7), 7);
  EXPECT_EQ(p.getFloat("speed0"), 0.0f);
  EXPECT_EQ(p.getString("level1Status"), "");
  EXPECT_FALSE(p.hasKey("count"));
  // A value set beforehand shows that a failed read leaves the caller's string alone.
  std::string out = "untouched";
  EXPECT_FALSE(p.readString("level1Status", out));
  EXPECT_EQ(out, "untouched");
}

TYPED_TEST(PreferencesContract, WritesReadBackByTypeAndOtherTypesReadAsDefault) {
  Preferences& p = this->prefs;
  p.setInt("data7", -42);
  p.setFloat("speed3", 0.1f);
  p.setString("level2Status", "unlock");
  EXPECT_EQ(p.getInt("data7"), -42);
  // Compared exactly on purpose: 0.1f has no exact binary form, so a store that rounded it would
  // be caught.
  EXPECT_EQ(p.getFloat("speed3"), 0.1f);
  EXPECT_EQ(p.getString("level2Status"), "unlock");
  EXPECT_FALSE(p.hasKey("data07"));

  // A key holds one type; reading it as another gives the caller's default.
  EXPECT_EQ(p.getInt("speed3", 9), 9);
  EXPECT_EQ(p.getFloat("data7", 2.5f), 2.5f);
  EXPECT_EQ(p.getString("data7", "x"), "x");

  p.setFloat("data7", 3.0f);  // a rewrite may change the type
  EXPECT_EQ(p.getInt("data7", -1), -1);
  EXPECT_EQ(p.getFloat("data7"), 3.0f);
}

TYPED_TEST(PreferencesContract, DeleteAndEntriesSortedByKey) {
  Preferences& p = this->prefs;
  p.setInt("m2", 1);
  p.setInt("count", 1);
  p.setString("a", "x");
  p.setInt("h1", 1);
  p.deleteKey("h1");
  // Deleting a key that was never written is allowed and changes nothing.
  p.deleteKey("never-there");
  EXPECT_FALSE(p.hasKey("h1"));
  // Keys were written in the order m2, count, a, so this order can only come from sorting.
  const std::vector<PrefEntry> expected = {{"a", std::string("x")}, {"count", 1}, {"m2", 1}};
  EXPECT_EQ(p.entries(), expected);
  EXPECT_TRUE(p.flush());
  EXPECT_EQ(p.entries(), expected);
}

}  // namespace
}  // namespace rs
