// The workshop upgrades a run starts with: checked on the command line, bought once into the
// upgrade table on top of the workshop's start values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WorkshopUpgrades.h"
#include "economy/KeyTable.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/scene/ContentFiles.h"

namespace rs::test {
namespace {

TEST(UpgradesTest, CommandLineTakesTheWorkshopsNames) {
  struct Case {
    std::vector<std::string_view> args;
    std::vector<std::string> names;  // when good
    const char* error;               // a piece of the message when bad
  };
  const Case cases[] = {
      {{"--heli", "4", "--upgrades", "MG1,R1,M1"}, {"MG1", "R1", "M1"}, nullptr},
      {{"--heli", "8", "--upgrades", "DMG1,R1,M1"}, {"DMG1", "R1", "M1"}, nullptr},
      {{"--heli", "7", "--upgrades", "DMG1,R1,DM1,R1"}, {"DMG1", "R1", "DM1"}, nullptr},
      {{"--heli", "4", "--upgrades", "none"}, {}, nullptr},
      {{"--heli", "4", "--upgrades", "MG1,XYZ"},
       {},
       "no workshop upgrade named 'XYZ' (valid: R1, R2"},
      {{"--heli", "4", "--upgrades", "MG1,"}, {}, "no workshop upgrade named ''"},
      {{"--heli", "8", "--upgrades", "MG1"}, {}, "the workshop sells no MG1 for the Apachi"},
      {{"--heli", "8", "--upgrades", "DM1"}, {}, "sells no DM1 for the Apachi"},
      {{"--upgrades"}, {}, "--upgrades needs a value"},
  };
  for (const Case& c : cases) {
    const ParseResult r = parseCommandLine(c.args);
    if (c.error) {
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    } else {
      ASSERT_TRUE(r.ok()) << r.error;
      ASSERT_TRUE(r.options.upgrades);
      EXPECT_EQ(*r.options.upgrades, c.names);
    }
  }
}

TEST(UpgradesTest, BuysEachItemOnceOnTheWorkshopsStartTable) {
  MemoryPreferences prefs;
  const ContentFiles content(RS_CONTENT_DIR);
  constexpr int kBomer = 4;
  constexpr int k = kBomer - 2;
  std::string error;
  // Twice: the second run finds both bought and adds nothing.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(storeUpgrades(prefs, content, kBomer, {"MG1", "R1"}, error)) << error;
    EXPECT_EQ(prefs.getInt(keys::dataKey(4, k)), 50 + 7);  // gun magazine
    EXPECT_EQ(prefs.getInt(keys::dataKey(7, k)), 6 + 7);   // rocket magazine
    EXPECT_EQ(prefs.getInt(keys::dataKey(6, k)), 55 + 7);  // rocket speed
    EXPECT_EQ(prefs.getInt(keys::dataKey(4, k + 1)), 80);  // the Cobra's gun: untouched
    EXPECT_EQ(prefs.getInt(keys::dataKey(2, k)), 200);     // the hull: the start value
    EXPECT_EQ(prefs.getInt(keys::boolKey(keys::gunUpgradeFlag(1, k))), 1);
    EXPECT_EQ(prefs.getInt(keys::boolKey(keys::rocketUpgradeFlag(1, k))), 1);
    EXPECT_EQ(prefs.getInt(keys::boolKey(keys::rocketUpgradeFlag(2, k))), 0);
    // The workshop keeps the table from now on instead of writing its start values again.
    EXPECT_EQ(prefs.getInt(keys::checkiing1), 2);
  }
}

}  // namespace
}  // namespace rs::test
