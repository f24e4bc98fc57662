#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/FillGeometry.h"

namespace rs::test {
namespace {

float area(const std::vector<FillVertex>& v) {
  float sum = 0.0f;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 a = v[i + 1].position - v[i].position;
    const Vec2 b = v[i + 2].position - v[i].position;
    sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return sum;
}

struct FillCase {
  FillMethod method;
  float amount;
  float area;  // of the 200 x 100 rectangle at (10, 20)
  Rect box;    // bounding box of the filled part
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheFilledPartOnly) {
  const FillCase& c = GetParam();
  std::vector<FillVertex> out;
  appendFillTriangles(Rect{10, 20, 200, 100}, Rect{0, 0, 1, 1}, c.method, c.amount, out);
  EXPECT_NEAR(area(out), c.area, 0.5f);
  if (out.empty()) return;
  Vec2 lo = out[0].position;
  Vec2 hi = out[0].position;
  for (const FillVertex& v : out) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    // uv follows position across the rectangle
    EXPECT_NEAR(v.uv.x, (v.position.x - 10.0f) / 200.0f, 1e-5f);
    EXPECT_NEAR(v.uv.y, (v.position.y - 20.0f) / 100.0f, 1e-5f);
  }
  EXPECT_NEAR(lo.x, c.box.x, 1e-3f);
  EXPECT_NEAR(lo.y, c.box.y, 1e-3f);
  EXPECT_NEAR(hi.x - lo.x, c.box.width, 1e-3f);
  EXPECT_NEAR(hi.y - lo.y, c.box.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{FillMethod::Horizontal, 0.25f, 5000, {10, 20, 50, 100}},      // from the left
        FillCase{FillMethod::Vertical, 0.3f, 6000, {10, 90, 200, 30}},          // from the bottom
        FillCase{FillMethod::Horizontal, 0.0f, 0, {}},
        FillCase{FillMethod::Vertical, 1.7f, 20000, {10, 20, 200, 100}},        // clamped
        // Radial, clockwise from the top: a quarter is the top-right quadrant...
        FillCase{FillMethod::Radial360, 0.25f, 5000, {110, 20, 100, 50}},
        // ...a half is the right half, and the end of a turn is nearly everything.
        FillCase{FillMethod::Radial360, 0.5f, 10000, {110, 20, 100, 100}},
        FillCase{FillMethod::Radial360, 1.0f, 20000, {10, 20, 200, 100}}));

TEST(FillTest, RadialSweepStopsAtItsAngle) {
  // A square, filled an eighth: the triangle from the top middle to the top-right corner.
  std::vector<FillVertex> out;
  appendFillTriangles(Rect{0, 0, 100, 100}, Rect{0, 0, 1, 1}, FillMethod::Radial360, 0.125f, out);
  EXPECT_NEAR(area(out), 1250.0f, 0.5f);
  for (const FillVertex& v : out) {
    EXPECT_GE(v.position.x, 50.0f - 1e-3f);
    EXPECT_LE(v.position.y, 50.0f + 1e-3f);
  }
}

}  // namespace
}  // namespace rs::test
