#pragma once
// The ground shooters' aiming: they turn about the vertical only, fast toward a target in
// range and slowly back to their own heading, upright, while none is.

#include "platform/core/Transform.h"
#include "platform/math/Math.h"

namespace rs::ground_aim {

// Turns `turret` toward `target` about the vertical, at 20 x dt. `direction` keeps the last
// horizontal aim; a target straight above keeps the current heading.
void aimAt(Transform& turret, const Vec3& target, float dt, Vec3& direction, Quat& aimRotation);
// Settles `turret` upright along its own forward, at 5 x dt.
void rest(Transform& turret, float dt, Quat& restRotation);

}  // namespace rs::ground_aim
