// Scalar and vector helpers: lerp, smoothstep, angles.

#include <gtest/gtest.h>

#include "platform/math/Math.h"

namespace rs {
namespace {

struct Interp {
  float a;
  float b;
  float t;
  float lerped;
  float smoothed;
};

class InterpTable : public ::testing::TestWithParam<Interp> {};

TEST_P(InterpTable, LerpAndSmoothstepAsDefinedWithTClamped) {
  const Interp& c = GetParam();
  EXPECT_FLOAT_EQ(lerp(c.a, c.b, c.t), c.lerped);
  EXPECT_FLOAT_EQ(smoothstep(c.a, c.b, c.t), c.smoothed);
}

// smoothstep eases t to t * t * (3 - 2t) before interpolating. For t = 0.25 that is 0.0625 * 2.5 =
// 0.15625, which gives 1.5625 from 0 to 10 and 10 - 20 * 0.15625 = 6.875 from 10 to -10. The first
// two arguments are the output range, unlike the edges that GLSL's function of this name takes.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterpTable,
    ::testing::Values(Interp{0, 10, 0.5f, 5, 5}, Interp{0, 10, 0.25f, 2.5f, 1.5625f},
                      Interp{0, 10, 0.75f, 7.5f, 8.4375f}, Interp{0, 10, 1.5f, 10, 10},
                      Interp{0, 10, -1, 0, 0}, Interp{10, -10, 0.25f, 5, 6.875f},
                      // smoothstep as used for the floor height: from y towards y + 1
                      Interp{20, 21, 0.1f, 20.1f, 20.028f}));

TEST(MathTest, LerpUnclampedAndVectorLerp) {
  EXPECT_FLOAT_EQ(lerpUnclamped(0, 10, 1.5f), 15.0f);
  // The vector form clamps too: t = 2 stops at the end value, whereas lerpUnclamped above runs on
  // to 15.
  const Vec3 v = lerp(Vec3(0), Vec3(2, 4, 6), 2.0f);
  EXPECT_EQ(v, Vec3(2, 4, 6));
  EXPECT_EQ(lerp(Vec3(0), Vec3(2, 4, 6), 0.5f), Vec3(1, 2, 3));
}

struct AngleCase {
  float a;
  float b;
  float t;
  float delta;
  float lerped;
};

class AngleTable : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleTable, DeltaAngleAndLerpAngleTakeTheShortWay) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(deltaAngle(c.a, c.b), c.delta, 1e-4f);
  EXPECT_NEAR(lerpAngle(c.a, c.b, c.t), c.lerped, 1e-4f);
}

// The difference is wrapped to at most 180 either way: 10 - 350 = -340 becomes 20, and 540 becomes
// 180. lerpAngle adds the clamped share of it to a and does not wrap the result, so 350 towards 10
// gives 360 at halfway and -720 towards 45 ends at -675.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleTable,
    ::testing::Values(AngleCase{350, 10, 0.5f, 20, 360}, AngleCase{10, 350, 0.5f, -20, 0},
                      AngleCase{0, 270, 0.5f, -90, -45}, AngleCase{0, 90, 2.0f, 90, 90},
                      AngleCase{0, 180, 0.5f, 180, 90}, AngleCase{0, 540, 1.0f, 180, 180},
                      AngleCase{-720, 45, 1.0f, 45, -675}, AngleCase{30, 30, 0.5f, 0, 30}));

struct VecAngle {
  Vec3 a;
  Vec3 b;
  float degrees;
};

class VectorAngleTable : public ::testing::TestWithParam<VecAngle> {};

TEST_P(VectorAngleTable, UnsignedAngleBetweenVectors) {
  const VecAngle& c = GetParam();
  EXPECT_NEAR(angle(c.a, c.b), c.degrees, 1e-3f);
}

// Lengths do not matter, but a zero vector has no direction and gives 0. The vectors of length
// 1e-3 must still give 90, so a cutoff for zero length has to lie below them.
INSTANTIATE_TEST_SUITE_P(
    Cases, VectorAngleTable,
    ::testing::Values(VecAngle{{1, 0, 0}, {0, 1, 0}, 90}, VecAngle{{1, 0, 0}, {-3, 0, 0}, 180},
                      VecAngle{{0, 0, 2}, {0, 0, 5}, 0}, VecAngle{{1, 1, 0}, {4, 0, 0}, 45},
                      VecAngle{{0, 0, 0}, {1, 0, 0}, 0}, VecAngle{{0, 1, 0}, {0, 1, 0.1f}, 5.7106f},
                      VecAngle{{1e-3f, 0, 0}, {0, 0, 1e-3f}, 90}));

TEST(MathTest, SmallHelpers) {
  EXPECT_FLOAT_EQ(clamp01(-2), 0);
  EXPECT_FLOAT_EQ(clamp01(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(moveTowards(0, 10, 3), 3);
  // Only 1 is left to go, so a step of 3 stops at the target instead of passing it.
  EXPECT_FLOAT_EQ(moveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(moveTowards(0, -10, 3), -3);
  EXPECT_EQ(moveTowards(Vec3(0), Vec3(0, 0, 10), 4), Vec3(0, 0, 4));
  EXPECT_FLOAT_EQ(repeat(370, 360), 10);
  // Negative input wraps upwards into the range; std::fmod would return -10 here.
  EXPECT_FLOAT_EQ(repeat(-10, 360), 350);
  // The vector has length 5, so a limit of 2.5 halves it and the limit of 6 below leaves it alone.
  EXPECT_EQ(clampMagnitude(Vec3(0, 3, 4), 2.5f), Vec3(0, 1.5f, 2));
  EXPECT_EQ(clampMagnitude(Vec3(0, 3, 4), 6), Vec3(0, 3, 4));
  EXPECT_EQ(normalizedOrZero(Vec3(0)), Vec3(0));
  EXPECT_EQ(normalizedOrZero(Vec3(0, 0, 3)), Vec3(0, 0, 1));
}

TEST(MathTest, VectorSlerpTurnsAndScalesWithTClamped) {
  // Direction and length are interpolated separately: halfway between lengths 2 and 4 is 3. A
  // straight lerp would give (1, 0, 2), which is shorter and points elsewhere.
  const Vec3 half = slerp(Vec3(2, 0, 0), Vec3(0, 0, 4), 0.5f);
  EXPECT_NEAR(glm::length(half), 3.0f, 1e-4f);
  EXPECT_NEAR(angle(half, Vec3(1, 0, 1)), 0.0f, 1e-2f);
  const Vec3 over = slerp(Vec3(2, 0, 0), Vec3(0, 0, 4), 3.0f);
  EXPECT_NEAR(over.z, 4.0f, 1e-4f);
  EXPECT_NEAR(over.x, 0.0f, 1e-4f);
  // Opposite vectors do not fix a plane to turn in, so only the length and the 90 degrees from the
  // start are checked, not the side taken.
  const Vec3 opposite = slerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f);
  EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-4f);
  EXPECT_NEAR(angle(opposite, Vec3(1, 0, 0)), 90.0f, 1e-2f);
}

}  // namespace
}  // namespace rs
