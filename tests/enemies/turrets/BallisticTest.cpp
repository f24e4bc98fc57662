// The shell's launch values against hand-worked cases, and the arc they give landing on the
// target.

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/turrets/Ballistic.h"

namespace rs::ballistic {
namespace {

TEST(Ballistic, FortyFiveDegreesAtAHundredUnits) {
  const Launch l = solve(100.0f, 45.0f, 9.8f);
  ASSERT_EQ(l.solution, Solution::Arc);
  EXPECT_NEAR(l.theta, 0.7853982f, 1e-6f);
  EXPECT_NEAR(l.v2, 980.0f, 0.01f);
  EXPECT_NEAR(l.Vx, 22.136f, 0.001f);
  EXPECT_NEAR(l.Vy, 22.136f, 0.001f);
  EXPECT_NEAR(l.T, 4.518f, 0.001f);
}

TEST(Ballistic, ASteeperAngleFliesLongerAndHigher) {
  // 60 degrees, 50 units, g 10: v^2 = 50 / (sin 120 / 10) = 577.35.
  const Launch l = solve(50.0f, 60.0f, 10.0f);
  ASSERT_EQ(l.solution, Solution::Arc);
  EXPECT_NEAR(l.v2, 577.350f, 0.01f);
  EXPECT_NEAR(l.Vx, 12.014f, 0.001f);
  EXPECT_NEAR(l.Vy, 20.809f, 0.001f);
  EXPECT_NEAR(l.T, 4.162f, 0.001f);
}

TEST(Ballistic, TheArcComesBackDownOnTheTarget) {
  const Launch l = solve(100.0f, 45.0f, 9.8f);
  Vec3 at(0.0f);
  float highest = 0.0f;
  const float dt = 0.001f;
  for (float t = 0.0f; t < l.T; t += dt) {
    at += arcStep(l, t, dt);
    highest = std::max(highest, at.y);
  }
  EXPECT_NEAR(at.z, 100.0f, 0.05f);
  EXPECT_NEAR(at.y, 0.0f, 0.05f);
  EXPECT_NEAR(highest, 25.0f, 0.05f);  // a quarter of the range at 45 degrees
  EXPECT_LT(arcVelocity(l, l.T).y, 0.0f);  // on its way down at the end
}

TEST(Ballistic, TargetAtTheMuzzleHasNoFlight) {
  const Launch l = solve(0.0f, 45.0f, 9.8f);
  EXPECT_EQ(l.solution, Solution::AtMuzzle);
  EXPECT_EQ(l.T, 0.0f);
  EXPECT_EQ(arcStep(l, 0.0f, 0.02f), Vec3(0.0f));
}

TEST(Ballistic, NoArcOutsideZeroToNinetyDegreesOrWithoutGravity) {
  const struct {
    float angle, gravity;
  } cases[] = {{0.0f, 9.8f}, {90.0f, 9.8f}, {-10.0f, 9.8f}, {120.0f, 9.8f},
               {45.0f, 0.0f}, {45.0f, -9.8f}, {NAN, 9.8f}, {45.0f, INFINITY}};
  for (const auto& c : cases) {
    const Launch l = solve(100.0f, c.angle, c.gravity);
    EXPECT_EQ(l.solution, Solution::NoArc) << c.angle << " deg, g " << c.gravity;
    EXPECT_EQ(l.T, 0.0f);
  }
}

}  // namespace
}  // namespace rs::ballistic
