#include "weapons/launchers/MissileSteering.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"

namespace rs {

void steerMissile(Transform& missile, const Quat& look, float turn, const Vec3& target,
                  float close) {
  // Positions blend as vectors from the world's origin, as the rails always did: far from
  // the origin that is all but a straight line to the target.
  missile.setPositionAndRotation(slerp(missile.position(), target, clamp01(close)),
                                 slerp(missile.rotation(), look, clamp01(turn)));
}

Rigidbody* flying(const Ref<Rigidbody>& missile) {
  Rigidbody* body = missile.get();
  return body && body->entity().activeInHierarchy() ? body : nullptr;
}

void showCount(const Ref<Label>& label, int count) {
  if (Label* text = label.get()) text->text = std::to_string(count);
}

}  // namespace rs
