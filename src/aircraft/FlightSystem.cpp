#include "aircraft/FlightSystem.h"

#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void FlightSystem::fixedUpdate() {
  const float step = time().deltaTime();
  Transform& t = transform();
  t.rotate(Vec3(axis_.y * pitchRate * step, turn_ * turnRate * step,
                -axis_.x * rollRate * step));
  if (SimpleControl && axis_.x == 0.0f) {
    // Level the wings gently when the stick is centred.
    Vec3 e = t.eulerAngles();
    e.z = lerpAngle(e.z, 0.0f, step);
    t.setEulerAngles(e);
  }
  t.translate(axis::forward * speed * step);
}

void FlightSystem::onDisable() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (body && !body->isKinematic && entity().activeInHierarchy()) {
    body->setVelocity(transform().forward() * speed);
  }
}

}  // namespace rs
