/*
 * Computes lobbed arcs from the height of their top: the rise sets the vertical speed and the air
 * time, and the air time sets the horizontal speed. ReachesTarget shares the same top and time
 * helpers, so its answer matches the arc that GetParabolaInitVelocity would build.
 */
#include "enemies/sites/PhysicsUtil.h"

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

float topOfArc(const Vec3& from, const Vec3& to, float heightOff) {
  // A target far below the launch point would put the top under it; the arc then starts at its
  // top.
  return std::max(to.y + heightOff, from.y);
}

// Seconds up to the top and down from it; both 0 when gravity does not pull down.
void airTimes(const Vec3& from, const Vec3& to, float gravity, float top, float& up,
              float& down) {
  up = gravity < 0.0f ? std::sqrt(std::max(-2.0f * (top - from.y) / gravity, 0.0f)) : 0.0f;
  // A negative height offset can put the top below the target; the clamp then gives 0 instead of a
  // NaN.
  down = gravity < 0.0f ? std::sqrt(std::max(-2.0f * (top - to.y) / gravity, 0.0f)) : 0.0f;
}

}  // namespace

Vec3 PhysicsUtil::GetParabolaInitVelocity(const Vec3& from, const Vec3& to, float gravity,
                                          float heightOff, float rangeOff) {
  const Vec3 horizontal = Vec3(to.x, 0.0f, to.z) - Vec3(from.x, 0.0f, from.z);
  const float length = glm::length(horizontal);
  const Vec3 along = normalizedOrZero(horizontal);
  const float top = topOfArc(from, to, heightOff);
  // From height 0 to a target at height 0 with offset 20 and gravity -10, vy is 20 and the flight
  // 2 seconds up and 2 down; 80 units of ground then need a speed of 20.
  const float vy = std::sqrt(std::max(-2.0f * gravity * (top - from.y), 0.0f));
  float up = 0.0f;
  float down = 0.0f;
  airTimes(from, to, gravity, top, up, down);
  if (up + down <= 0.0f) return Vec3(0.0f);  // no time in the air: no arc, and no 0 / 0
  const float speed = (length + rangeOff) / (up + down);
  return Vec3(along.x * speed, vy, along.z * speed);
}

Vec3 PhysicsUtil::GetParabolaNextPosition(const Vec3& position, const Vec3& velocity,
                                          float gravity, float time) {
  // Only the position is returned, so the caller must advance its own velocity by gravity * time
  // before the next step.
  return position + Vec3(velocity.x, velocity.y + gravity * time, velocity.z) * time;
}

bool PhysicsUtil::ReachesTarget(const Vec3& from, const Vec3& to, float gravity,
                                float heightOff) {
  if (!(gravity < 0.0f)) return false;
  const float top = topOfArc(from, to, heightOff);
  if (top < to.y) return false;
  float up = 0.0f;
  float down = 0.0f;
  airTimes(from, to, gravity, top, up, down);
  return up + down > 0.0f;
}

}  // namespace rs
