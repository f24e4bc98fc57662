// Sealed balance values, the per-install key file and the boolean wrapper.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>

#include "TempDir.h"
#include "platform/prefs/BoolPreferences.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"

namespace rs {
namespace {

// Fills the whole key with one byte, so different fills stand for the keys of different installs.
BalanceKey keyOf(unsigned char fill) {
  std::array<unsigned char, BalanceKey::kSize> bytes{};
  bytes.fill(fill);
  return BalanceKey::fromBytes(bytes);
}

class EncryptedPreferencesTest : public ::testing::Test {
 protected:
  MemoryPreferences plain;
  std::vector<std::string> messages;
  // Declared last because members are built in order: it is handed plain, and its callback appends
  // to messages.
  EncryptedPreferences sealed{plain, keyOf(1),
                              [this](std::string_view m) { messages.emplace_back(m); }};
};

TEST_F(EncryptedPreferencesTest, RoundTripsAndDoesNotStoreTheNumberInClear) {
  EXPECT_EQ(sealed.getInt("gold", 10), 10);
  // Covers zero, a negative and both ends of the range. None of the values is 10, so a read that
  // fell back to the default could not pass for a successful one.
  for (std::int32_t v : {0, 12, -250, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max()}) {
    sealed.setInt("gold", v);
    EXPECT_EQ(sealed.getInt("gold", 10), v);
  }
  sealed.setInt("Doller", 30123);
  const std::string stored = plain.getString("Doller");
  EXPECT_EQ(stored.find("30123"), std::string::npos) << stored;
  sealed.setInt("Doller", 30123);
  EXPECT_NE(plain.getString("Doller"), stored) << "every write takes a fresh nonce";
  EXPECT_TRUE(messages.empty());
}

TEST_F(EncryptedPreferencesTest, UntrustedValuesReadAsAbsentAndAreKeptAside) {
  sealed.setInt("Repair", 3);
  // Sealed under the name Repair with the right install key. The cases below reuse this text as
  // raw material for gold.
  const std::string genuine = plain.getString("Repair");

  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"edited by hand", [&] { plain.setInt("gold", 999999); }},
      {"flipped bit",
       [&] {
         std::string s = genuine;
         // Picks a letter that differs from the one present, so the text is sure to change: an A
         // becomes B, anything else becomes A.
         s[10] = s[10] == 'A' ? 'B' : 'A';
         plain.setString("gold", s);
       }},
      {"copied from another key", [&] { plain.setString("gold", genuine); }},
      {"sealed by another install",
       [&] {
         // Same name and same kind of store, but a key filled with 2 instead of 1, so the key is
         // the only thing that can give the value away.
         MemoryPreferences other;
         EncryptedPreferences(other, keyOf(2), [](std::string_view) {}).setInt("gold", 50);
         plain.setString("gold", other.getString("gold"));
       }},
      {"truncated", [&] { plain.setString("gold", genuine.substr(0, 20)); }},
  };
  int rejected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    // Taken before the read, because the read that rejects the value also removes it from gold. It
    // holds the value with its type, so the integer edited by hand is compared as an integer.
    const std::optional<PrefValue> bad = plain.getValue("gold");
    messages.clear();
    EXPECT_EQ(sealed.getInt("gold", 10), 10);
    ++rejected;
    // Each rejection gets a name of its own: the first goes to gold.rejected, the second to
    // gold.rejected2, and so on to gold.rejected5 for the fifth case. Values set aside earlier
    // must not be overwritten.
    const std::string aside =
        rejected == 1 ? "gold.rejected" : "gold.rejected" + std::to_string(rejected);
    EXPECT_EQ(plain.getValue(aside), bad) << "kept under " << aside;
    EXPECT_FALSE(plain.hasKey("gold"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\"gold\""), std::string::npos) << messages[0];
    // The key is absent by now, so this read takes the ordinary default path and has nothing to
    // report.
    EXPECT_EQ(sealed.getInt("gold", 10), 10);
    EXPECT_EQ(messages.size(), 1u) << "a second read is quiet";
  }
  EXPECT_EQ(sealed.getInt("Repair", 5), 3) << "other balances are untouched";
}

TEST(BalanceKeyFile, MadeOwnerOnlyOnFirstRunAndReusedAfter) {
  test::TempDir dir;
  const auto file = dir / "balance.key";
  MemoryPreferences plain;
  EncryptedPreferences(plain, BalanceKey::loadOrCreate(file), {}).setInt("gold", 77);

  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, static_cast<off_t>(BalanceKey::kSize));

  std::vector<std::string> messages;
  // The second load must give back the same key. A newly made one could not open the 77 sealed
  // above, and the read would fall back to 10.
  EncryptedPreferences again(plain, BalanceKey::loadOrCreate(file),
                             [&](std::string_view m) { messages.emplace_back(m); });
  EXPECT_EQ(again.getInt("gold", 10), 77);
  EXPECT_TRUE(messages.empty());
}

TEST(BalanceKeyFile, BadKeyFileIsKeptAsideAndLoosePermissionsTightened) {
  test::TempDir dir;
  const auto file = dir / "balance.key";
  std::ofstream(file) << "short";
  // Permissions are made right first, so the wrong length is the only thing left to complain about
  // and exactly one message is due.
  chmod(file.c_str(), 0600);
  std::vector<std::string> messages;
  auto collect = [&](std::string_view m) { messages.emplace_back(m); };
  BalanceKey::loadOrCreate(file, collect);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(file.string()), std::string::npos);
  std::ifstream kept(dir / "balance.key.bad");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "short");

  chmod(file.c_str(), 0644);
  BalanceKey::loadOrCreate(file, collect);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The collector still holds the message about the short file, so a total of two means the loose
  // permissions added one.
  EXPECT_EQ(messages.size(), 2u);
}

TEST(BoolPreferences, AbsentIsFalseAndWritesArePresent) {
  MemoryPreferences plain;
  BoolPreferences flags(plain);
  EXPECT_FALSE(flags.getBool("isFinished1"));
  // Reading an absent flag must not store its default as a side effect.
  EXPECT_FALSE(plain.hasKey("isFinished1"));
  flags.setBool("isFinished1", true);
  EXPECT_TRUE(plain.hasKey("isFinished1"));
  EXPECT_TRUE(flags.getBool("isFinished1"));
  flags.setBool("isFinished2", false);
  EXPECT_TRUE(plain.hasKey("isFinished2"));
  // With a default of true, a stored false that was mistaken for an absent key would show up here.
  EXPECT_FALSE(flags.getBool("isFinished2", true));
}

}  // namespace
}  // namespace rs
