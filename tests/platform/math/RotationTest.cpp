// Rotations: Euler angles (z, then x, then y about world axes; positive pitch lowers the
// nose, positive yaw turns right), look rotations and interpolation.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Math.h"

namespace rs {
namespace {

void expectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "x";
  EXPECT_NEAR(got.y, want.y, tolerance) << "y";
  EXPECT_NEAR(got.z, want.z, tolerance) << "z";
}

// Same rotation (q and -q are the same).
void expectSameRotation(const Quat& got, const Quat& want) {
  // For unit quaternions the dot product is the cosine of half the angle between the rotations.
  // That cosine is flat near 1, so the 1e-5 tolerance still admits a difference of about half a
  // degree.
  EXPECT_NEAR(std::fabs(glm::dot(got, want)), 1.0f, 1e-5f)
      << "got (" << got.w << ", " << got.x << ", " << got.y << ", " << got.z << ")";
}

// Sine and cosine of 30 degrees, the parts of an axis pitched by that much.
constexpr float kHalf = 0.5f;
const float kRoot3Half = std::sqrt(3.0f) / 2.0f;

struct EulerCase {
  // Becomes the end of the generated test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  Vec3 euler;
  Vec3 forward;  // the rotated forward axis
  Vec3 right;    // the rotated right axis
};

class EulerTable : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTable, FromEulerRotatesTheAxesAsWorked) {
  const EulerCase& c = GetParam();
  const Quat q = fromEuler(c.euler);
  expectNear(q * axis::forward, c.forward);
  expectNear(q * axis::right, c.right);
}

// The row "all" shows the full order. The bank of 90 turns right to (0, 1, 0); the pitch of 30
// makes forward (0, -1/2, root3/2) and right (0, root3/2, 1/2); the yaw of 90 then carries z into
// x, giving (root3/2, -1/2, 0) and (1/2, root3/2, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerTable,
    ::testing::Values(
        EulerCase{"identity", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        EulerCase{"yawRight", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        EulerCase{"pitchDown", {30, 0, 0}, {0, -kHalf, kRoot3Half}, {1, 0, 0}},
        EulerCase{"pitchUp", {-30, 0, 0}, {0, kHalf, kRoot3Half}, {1, 0, 0}},
        EulerCase{"bank", {0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
        // x before y: the nose goes down, then the yaw turns the right axis backwards.
        EulerCase{"pitchThenYaw", {90, 90, 0}, {0, -1, 0}, {0, 0, -1}},
        // z before x: the bank lifts the right axis to up, the pitch tips it forward.
        EulerCase{"bankThenPitch", {90, 0, 90}, {0, -1, 0}, {0, 0, 1}},
        EulerCase{"all", {30, 90, 90}, {kRoot3Half, -kHalf, 0}, {kHalf, kRoot3Half, 0}}),
    [](const ::testing::TestParamInfo<EulerCase>& p) { return std::string(p.param.name); });

struct RoundTrip {
  Vec3 euler;
  Vec3 expected;  // each angle in [0, 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(EulerRoundTrip, ToEulerGivesAnglesThatFromEulerMapsBack) {
  const RoundTrip& c = GetParam();
  const Vec3 got = toEuler(fromEuler(c.euler));
  // Near a pitch of 90 degrees the sine hardly changes, so a float loses precision in the
  // recovered angle, which the wider tolerance allows for.
  expectNear(got, c.expected, 2e-3f);
  expectSameRotation(fromEuler(got), fromEuler(c.euler));
}

// Negative angles come back as their positive equivalents, -30 as 330 and -15 as 345, and whole
// turns drop out of 720.5. Pitches stay within 90 degrees of level, because beyond that another
// triple describes the same rotation and the input would not come back as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerRoundTrip,
    ::testing::Values(RoundTrip{{0, 0, 0}, {0, 0, 0}}, RoundTrip{{10, 20, 30}, {10, 20, 30}},
                      RoundTrip{{-30, 0, 0}, {330, 0, 0}}, RoundTrip{{0, -90, 0}, {0, 270, 0}},
                      RoundTrip{{45, 200, -15}, {45, 200, 345}},
                      RoundTrip{{89, 10, 5}, {89, 10, 5}},
                      RoundTrip{{0, 0, 720.5f}, {0, 0, 0.5f}}));

// At a pitch of 90 or -90 degrees yaw and bank turn about the same line, so many pairs of them
// give one rotation and the angles cannot be compared directly. Rounding can also push a sine just
// past 1, where std::asin gives NaN.
TEST(RotationTest, ToEulerAtStraightDownStillMapsBack) {
  for (const Vec3 e : {Vec3(90, 30, 0), Vec3(-90, 10, 40), Vec3(90, 0, 25)}) {
    const Vec3 got = toEuler(fromEuler(e));
    EXPECT_FALSE(std::isnan(got.x) || std::isnan(got.y) || std::isnan(got.z));
    expectSameRotation(fromEuler(got), fromEuler(e));
  }
}

TEST(RotationTest, ToEulerRoundTripsOverAGrid) {
  // Pitch stops at 80 either way, which leaves the straight up and down cases to the test above.
  for (float x = -80; x <= 80; x += 40) {
    for (float y = 0; y < 360; y += 45) {
      for (float z = -170; z <= 170; z += 85) {
        const Quat q = fromEuler({x, y, z});
        expectSameRotation(fromEuler(toEuler(q)), q);
      }
    }
  }
}

struct LookCase {
  Vec3 forward;
  Vec3 up;
  // The part of up at right angles to forward, normalised. For forward (0, 1, 1), taking that
  // direction out of (0, 1, 0) leaves (0, 0.5, -0.5), which becomes (0, 0.7071, -0.7071).
  Vec3 expectedUp;
};

class LookTable : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookTable, LookRotationPointsForwardWithUpAsCloseAsPossible) {
  const LookCase& c = GetParam();
  const Quat q = lookRotation(c.forward, c.up);
  expectNear(q * axis::forward, glm::normalize(c.forward));
  expectNear(q * axis::up, c.expectedUp);
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookTable,
    ::testing::Values(LookCase{{0, 0, 1}, axis::up, {0, 1, 0}},
                      LookCase{{3, 0, 0}, axis::up, {0, 1, 0}},
                      LookCase{{0, 0, -1}, axis::up, {0, 1, 0}},
                      LookCase{{0, 1, 1}, axis::up, {0, 0.70710678f, -0.70710678f}},
                      LookCase{{1, 0, 0}, {0, 0, 1}, {0, 0, 1}},
                      LookCase{{0, 0, 1}, {1, 1, 0}, {0.70710678f, 0.70710678f, 0}}));

TEST(RotationTest, LookRotationOfDegenerateInput) {
  // A zero vector gives no direction to look in, so the result is the identity.
  expectSameRotation(lookRotation(Vec3(0)), Quat(1, 0, 0, 0));
  // Straight down with world up: still a valid rotation looking down.
  const Quat down = lookRotation({0, -5, 0});
  expectNear(down * axis::forward, {0, -1, 0});
  EXPECT_NEAR(glm::length(down), 1.0f, 1e-5f);
  // Up is parallel to the view here and leaves no sideways part to follow, so the test accepts any
  // up axis that is perpendicular to the view.
  EXPECT_NEAR(glm::dot(down * axis::up, Vec3(0, -1, 0)), 0.0f, 1e-5f);
}

TEST(RotationTest, SlerpAndLerpClampTAndTakeTheShortWay) {
  const Quat a = fromEuler({0, 0, 0});
  const Quat b = fromEuler({0, 90, 0});
  expectSameRotation(slerp(a, b, 0.5f), fromEuler({0, 45, 0}));
  expectSameRotation(slerp(a, b, 0.25f), fromEuler({0, 22.5f, 0}));
  expectSameRotation(slerp(a, b, 2.0f), b);
  expectSameRotation(slerp(a, b, -1.0f), a);
  // Halfway, a normalised lerp equals slerp by symmetry, so both can expect 45 degrees. At other
  // values of t the two differ slightly, which is why 0.25 is checked for slerp only.
  expectSameRotation(lerp(a, b, 0.5f), fromEuler({0, 45, 0}));
  expectSameRotation(lerp(a, b, 7.0f), b);
  // The same end rotation with the opposite sign: still the 45 degree midpoint.
  expectSameRotation(slerp(a, -b, 0.5f), fromEuler({0, 45, 0}));
  // Without flipping the sign the blend would go the long way, 270 degrees round, and its midpoint
  // would be a yaw of -135.
  expectSameRotation(lerp(a, -b, 0.5f), fromEuler({0, 45, 0}));
  // The short way from 350 to 10 degrees of yaw passes through 0.
  expectSameRotation(slerp(fromEuler({0, 350, 0}), fromEuler({0, 10, 0}), 0.5f), a);
}

TEST(RotationTest, AngleBetweenRotationsAndRotateTowards) {
  EXPECT_NEAR(angle(fromEuler({0, 0, 0}), fromEuler({0, 90, 0})), 90.0f, 1e-3f);
  // From 10 to 350 degrees is 20 the short way, not 340.
  EXPECT_NEAR(angle(fromEuler({0, 10, 0}), fromEuler({0, 350, 0})), 20.0f, 1e-2f);
  EXPECT_NEAR(angle(fromEuler({0, 90, 0}), -fromEuler({0, 90, 0})), 0.0f, 1e-3f);
  // The step is limited to 30 of the 90 degrees. The second call has only 20 to go and must stop
  // at the target.
  const Quat step = rotateTowards(fromEuler({0, 0, 0}), fromEuler({0, 90, 0}), 30.0f);
  expectSameRotation(step, fromEuler({0, 30, 0}));
  expectSameRotation(rotateTowards(fromEuler({0, 0, 0}), fromEuler({0, 20, 0}), 30.0f),
                     fromEuler({0, 20, 0}));
}

TEST(RotationTest, AngleAxisFollowsTheConventions) {
  // A positive angle about up turns the nose right and one about right lowers it, the same signs
  // that fromEuler uses.
  expectNear(angleAxis(90, axis::up) * axis::forward, axis::right);
  expectNear(angleAxis(90, {0, 5, 0}) * axis::forward, axis::right);  // the axis is normalised
  expectNear(angleAxis(90, axis::right) * axis::forward, {0, -1, 0});
  // The cross product of parallel vectors is zero, a common way to end up with an axis that cannot
  // be normalised.
  const Quat none = angleAxis(45, glm::cross(axis::up, axis::up));
  EXPECT_EQ(none, Quat(1, 0, 0, 0)) << "a zero axis turns nothing instead of giving NaN";
}

TEST(RotationTest, ComposeBuildsPositionRotationScale) {
  // Scale applies first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), the yaw
  // turns it to (2, 0, 0), and adding the position gives (3, 2, 3). With w = 0, as for a
  // direction, the position drops out.
  const Mat4 m = compose({1, 2, 3}, fromEuler({0, 90, 0}), {2, 2, 2});
  expectNear(Vec3(m * Vec4(0, 0, 1, 1)), {3, 2, 3});
  expectNear(Vec3(m * Vec4(0, 0, 1, 0)), {2, 0, 0});
}

}  // namespace
}  // namespace rs
