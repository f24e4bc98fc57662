#pragma once
// What the launchers that steer their own missiles share: one frame of steering (the missile
// turns toward a rotation and is drawn along toward its target).

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Label;
class Rigidbody;
class Transform;

// Turns the missile toward `look` by `turn` (0..1) and draws its position toward `target` by
// `close` (0..1); both are clamped, so a long frame cannot fling it past its target.
void steerMissile(Transform& missile, const Quat& look, float turn, const Vec3& target,
                  float close);

// The missile still flying, or null once it has gone (destroyed, or hidden back into its pool).
Rigidbody* flying(const Ref<Rigidbody>& missile);

// Puts a count on a HUD label, when there is one.
void showCount(const Ref<Label>& label, int count);

}  // namespace rs
