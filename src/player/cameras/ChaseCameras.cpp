/*
 * Two chase cameras that ease from their own current pose toward a target, so that pose carries
 * over from one step to the next.
 */
#include "player/cameras/ChaseCameras.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void CameraSmoothFollow::fixedUpdate() {
  const Entity* t = Target.get();
  if (!t) return;
  const Transform& target = t->transform();
  transform().lookAt(target.position() + target.forward() * Offset.x);
  const Vec3 desired =
      target.position() + (-target.forward() + target.up() * Offset.y) * Offset.z;
  const Vec3 here = transform().position();
  const float d = glm::distance(here, desired);
  // The blend grows with distance: 10 units away at a 0.02 s step gives 0.2, a move of 2 units.
  transform().setPosition(lerp(here, desired, d * time().deltaTime()));
}

void csCameraSmoothMove::lateUpdate() {
  if (!Target) {
    Target = world().findWithTag(Tag);
    if (!Target) return;
  }
  const Transform& target = Target->transform();
  const float dt = time().deltaTime();
  const float yaw =
      lerpAngle(transform().eulerAngles().y, target.eulerAngles().y, rotationDamping * dt);
  const float y = lerp(transform().position().y, target.position().y + height, heightDamping * dt);
  Vec3 position = target.position() - fromEuler(Vec3(0.0f, yaw, 0.0f)) * axis::forward * Distance;
  // Height is eased separately, so the horizontal gap stays exactly Distance.
  position.y = y;
  transform().setPosition(position);
  transform().lookAt(target.position());
}

}  // namespace rs
