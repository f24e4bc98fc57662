/*
 * Solves a shell's launch once from distance, angle and gravity, then gives its step or velocity
 * at a chosen flight time from that result. Callers check the solution kind first, because only an
 * arc has usable speeds.
 */
#include "enemies/turrets/Ballistic.h"

#include <cmath>

namespace rs::ballistic {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

Launch solve(float distance, float firingAngle, float gravity) {
  Launch launch;
  launch.gravity = gravity;
  // The comparisons are negated so that NaN, which fails every ordering test, is rejected too.
  if (!(firingAngle > 0.0f && firingAngle < 90.0f) || !(gravity > 0.0f) ||
      !std::isfinite(distance) || !std::isfinite(gravity)) {
    return launch;
  }
  launch.theta = firingAngle * kDegreesToRadians;
  if (!(distance > 0.0f)) {
    // 0 / 0: there is no flight to make.
    launch.solution = Solution::AtMuzzle;
    return launch;
  }
  // Distance covered per unit of squared speed: at 45 degrees and gravity 10 it is 0.1, so a
  // distance of 100 needs a squared speed of 1000.
  const float range = std::sin(2.0f * launch.theta) / gravity;
  launch.v2 = distance / range;
  const float v = std::sqrt(launch.v2);
  launch.Vx = v * std::cos(launch.theta);
  launch.Vy = v * std::sin(launch.theta);
  launch.T = distance / launch.Vx;
  if (!(range > 0.0f) || !std::isfinite(launch.v2) || !(launch.Vx > 0.0f) ||
      !std::isfinite(launch.T)) {
    // A fresh result drops the half-computed values, leaving only the gravity set.
    return Launch{.gravity = gravity};
  }
  launch.solution = Solution::Arc;
  return launch;
}

Vec3 arcStep(const Launch& launch, float t, float dt) {
  return Vec3(0.0f, (launch.Vy - launch.gravity * t) * dt, launch.Vx * dt);
}

Vec3 arcVelocity(const Launch& launch, float t) {
  return Vec3(0.0f, launch.Vy - launch.gravity * t, launch.Vx);
}

}  // namespace rs::ballistic
