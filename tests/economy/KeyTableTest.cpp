/*
 * Checks that the economy's key strings are a prefix joined to an unpadded number, and that no two
 * upgrade flags share a number. The flag test pours every helper's results into one set, where a
 * failed insert names the reused flag and the size with both ends shows a gap.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/KeyTable.h"

namespace rs {
namespace {

TEST(KeyTable, NumberedKeysArePrefixAndPlainDecimal) {
  EXPECT_EQ(keys::numbered("data", 7), "data7");
  EXPECT_NE(keys::numbered("data", 7), "data07");
  EXPECT_EQ(keys::dataKey(0, 0), "data0");
  EXPECT_EQ(keys::dataKey(1, 0), "data7");
  // Rows hold seven keys, so row 10, item 6 is 10 x 7 + 6 = 76.
  EXPECT_EQ(keys::dataKey(10, 6), "data76");
  EXPECT_EQ(keys::speedKey(6), "speed6");
  EXPECT_EQ(keys::isFinishedKey(12), "isFinished12");
  EXPECT_EQ(keys::levelStatusKey(9), "level9Status");
  EXPECT_EQ(keys::boolKey(90), "bool90");
}

// Every upgrade item the workshop sells has its own flag, and together they fill 0..62.
TEST(KeyTable, UpgradeFlagsAreDistinctAndCoverTheirRanges) {
  std::set<int> flags;
  auto add = [&](int n) { EXPECT_TRUE(flags.insert(n).second) << "flag " << n << " reused"; };
  for (int level = 1; level <= 3; ++level) {
    for (int k = 0; k < 7; ++k) add(keys::rocketUpgradeFlag(level, k));
    for (int k = 0; k <= 3; ++k) add(keys::gunUpgradeFlag(level, k));
    for (int k = 4; k <= 6; ++k) add(keys::doubleGunUpgradeFlag(level, k));
    for (int k : {0, 1, 2, 3, 4, 6}) add(keys::missileUpgradeFlag(level, k));
    add(keys::doubleMissileUpgradeFlag(level));
  }
  // Each level adds 7 + 4 + 3 + 6 + 1 = 21 flags, so three levels make 63.
  ASSERT_EQ(flags.size(), 63u);
  EXPECT_EQ(*flags.begin(), 0);
  EXPECT_EQ(*flags.rbegin(), 62);
  for (int k = 0; k < 7; ++k) {
    add(keys::booster1Flag(k));
    add(keys::booster2Flag(k));
    add(keys::reload1Flag(k));
    add(keys::reload2Flag(k));
  }
  EXPECT_EQ(flags.size(), static_cast<std::size_t>(keys::kUpgradeFlags));
  EXPECT_EQ(*flags.rbegin(), 90);
}

}  // namespace
}  // namespace rs
