#pragma once
// The arc of a lobbed missile: the launch velocity that carries it from one point up to a
// top and down onto another, and one step along such an arc. Gravity is signed: negative
// pulls down. Pure functions of their arguments.

#include "platform/math/Math.h"

namespace rs {

class PhysicsUtil {
 public:
  // The velocity that lifts a shot from `from` to a top `heightOff` above `to` (never below
  // `from`) and brings it down on `to`, `rangeOff` further along the ground. With no time in
  // the air (gravity not pulling down, or a flat arc of zero height) no such arc exists and
  // the result is the zero vector.
  static Vec3 GetParabolaInitVelocity(const Vec3& from, const Vec3& to, float gravity,
                                      float heightOff, float rangeOff);
  // Where a shot at `position` with `velocity` is `time` seconds later, its vertical speed
  // already changed by that step's pull.
  static Vec3 GetParabolaNextPosition(const Vec3& position, const Vec3& velocity, float gravity,
                                      float time);
  // Whether an arc from `from` to a top `heightOff` above `to` comes down on `to`: gravity
  // must pull down, the top must not lie below the target and the shot must spend time in
  // the air.
  static bool ReachesTarget(const Vec3& from, const Vec3& to, float gravity, float heightOff);
};

}  // namespace rs
