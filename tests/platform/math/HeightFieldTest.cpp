// Terrain heights: bilinear samples, edge clamping, normals.

#include <gtest/gtest.h>

#include "platform/math/HeightField.h"

namespace rs {
namespace {

// 3 x 3 samples over 10 units (cells of 5): a ridge rising along x.
HeightField ridge() {
  HeightField h;
  h.resolution = 3;
  h.size = 10.0f;
  // Stored row by row, x running fastest, so the last value, 8, belongs to the corner (10, 10).
  h.heights = {0, 2, 4,   // z = 0
               0, 2, 4,   // z = 5
               0, 2, 8};  // z = 10
  return h;
}

struct SampleCase {
  float x;
  float z;
  float height;
};

class SampleTable : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleTable, BilinearHeightClampedToTheEdges) {
  const SampleCase& c = GetParam();
  EXPECT_NEAR(ridge().sample(c.x, c.z), c.height, 1e-5f);
}

// At (7.5, 7.5) the cell's corners 2, 4, 2 and 8 weigh a quarter each: 16 / 4 = 4. Points outside
// read the nearest edge, so (30, 0) gives the 4 at (10, 0).
INSTANTIATE_TEST_SUITE_P(Cases, SampleTable,
                         ::testing::Values(SampleCase{0, 0, 0}, SampleCase{5, 0, 2},
                                           SampleCase{2.5f, 0, 1}, SampleCase{10, 10, 8},
                                           SampleCase{7.5f, 7.5f, 4}, SampleCase{-3, 2, 0},
                                           SampleCase{30, 0, 4}, SampleCase{10, 30, 8}));

TEST(HeightFieldTest, NormalOfASlopeLeansAwayFromTheRise) {
  const HeightField h = ridge();
  // At x = 5 each row holds 2, so the ground is level along z and the normal leans only towards
  // -x.
  const Vec3 n = h.normal(5.0f, 2.5f);
  EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
  EXPECT_LT(n.x, 0.0f);
  EXPECT_GT(n.y, 0.0f);
  EXPECT_NEAR(n.z, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(h.minHeight(), 0.0f);
  EXPECT_FLOAT_EQ(h.maxHeight(), 8.0f);
}

TEST(HeightFieldTest, TooSmallGridIsFlat) {
  HeightField h;
  h.resolution = 1;
  // A single sample forms no cell, so the result is 0 and not the stored 5.
  h.heights = {5};
  EXPECT_EQ(h.sample(1, 1), 0.0f);
}

}  // namespace
}  // namespace rs
