/*
 * Turns a turret a fraction of the way toward a heading on each call, so it must be called every
 * frame.
 */
#include "enemies/GroundAim.h"

namespace rs::ground_aim {

void aimAt(Transform& turret, const Vec3& target, float dt, Vec3& direction, Quat& aimRotation) {
  direction = target - turret.position();
  direction.y = 0.0f;
  if (direction == Vec3(0.0f)) direction = turret.forward();
  aimRotation = lookRotation(direction, axis::up);
  // With dt 0.02 the weight is 0.4, two fifths of the turn left.
  turret.setRotation(slerp(turret.rotation(), aimRotation, 20.0f * dt));
}

void rest(Transform& turret, float dt, Quat& restRotation) {
  restRotation = lookRotation(turret.forward(), axis::up);
  turret.setRotation(slerp(turret.rotation(), restRotation, 5.0f * dt));
}

}  // namespace rs::ground_aim
