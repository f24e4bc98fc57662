// The seedable random source.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace rs {
namespace {

// Pins down the contract of the seeded random source: integer ranges exclude their maximum, float
// ranges accept their ends in either order, and equal seeds give equal sequences. The seeds are
// fixed, so the statistical checks give the same result on every run.
struct RangeCase {
  int min;
  int max;
};

class IntRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(IntRange, CoversEveryValueOfTheHalfOpenRangeAndNothingElse) {
  const RangeCase c = GetParam();
  Random random(99);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(c.min, c.max);
    ASSERT_GE(v, c.min);
    ASSERT_LT(v, c.max);
    seen.insert(v);
  }
  // All draws lie in [min, max), so a set of max - min different values means that none was
  // missed: {-3, 3} must yield the six values -3 to 2.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
}

INSTANTIATE_TEST_SUITE_P(Ranges, IntRange,
                         ::testing::Values(RangeCase{0, 2}, RangeCase{0, 7}, RangeCase{-3, 3},
                                           RangeCase{10, 11}, RangeCase{-20, -15}));

TEST(RandomTest, EmptyOrReversedIntRangeGivesMin) {
  Random random(1);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(8, 3), 8);
}

// The width here is 2^32 - 1, which does not fit in an int, so computing max - min in int would
// overflow. Only the upper bound needs a check, as no int lies below the minimum.
TEST(RandomTest, ExtremeIntRangeStaysInside) {
  Random random(3);
  for (int i = 0; i < 1000; ++i) {
    const int v = random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST(RandomTest, IntRangeIsRoughlyUniform) {
  Random random(5);
  std::array<int, 4> counts{};
  for (int i = 0; i < 40000; ++i) ++counts[static_cast<std::size_t>(random.range(0, 4))];
  // The standard deviation of each count is about 87, so 500 leaves ample room for chance.
  for (int n : counts) EXPECT_NEAR(n, 10000, 500);
}

TEST(RandomTest, FloatRangeIsInsideEitherOrder) {
  Random random(11);
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = 0; i < 5000; ++i) {
    const float v = random.range(2.0f, -2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
    const float u = random.value();
    lo = std::min(lo, u);
    hi = std::max(hi, u);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
}

TEST(RandomTest, SameSeedSameSequenceAndReseedingRepeats) {
  Random a(42);
  Random b(42);
  Random c(43);
  std::vector<int> first;
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int va = a.range(0, 1000);
    first.push_back(va);
    EXPECT_EQ(va, b.range(0, 1000));
    EXPECT_EQ(a.value(), b.value());
    differs = differs || c.range(0, 1000) != va;
    // Keeps c drawing in the same pattern as a, so the two differ by seed alone.
    c.value();
  }
  EXPECT_TRUE(differs);
  a.setSeed(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.range(0, 1000), first[static_cast<std::size_t>(i)]);
    // Repeats the draw pattern of the first loop; leaving it out would shift the later integers.
    a.value();
  }
}

}  // namespace
}  // namespace rs
