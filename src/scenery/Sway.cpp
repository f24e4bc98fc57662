#include "scenery/Sway.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void Sway::start() {
  rest_ = transform().localRotation();
  const Vec3 at = transform().position();
  phase_ = std::fmod(std::abs(at.x * 0.37f + at.z * 0.61f), 6.2831853f);
}

void Sway::update() {
  // A tree that has been shot through falls under gravity: the fall is the body's now.
  const Rigidbody* body = getComponent<Rigidbody>();
  if (body && !body->isKinematic && body->useGravity) {
    setEnabled(false);
    return;
  }
  if (period <= 0.0f || amplitude == 0.0f) return;
  const float t = static_cast<float>(time().time()) * 6.2831853f / period + phase_;
  // Two beats a little apart make the lean wander instead of ticking back and forth.
  const Vec3 lean(amplitude * std::sin(t) * 0.4f, 0.0f, amplitude * std::sin(t * 0.77f + 1.3f));
  transform().setLocalRotation(rest_ * fromEuler(lean));
}

}  // namespace rs
