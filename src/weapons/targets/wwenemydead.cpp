/*
 * Eases the pitch toward 60 degrees while moving the entity forward at 20 units a second.
 */
#include "weapons/targets/wwenemydead.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void wwenemydead::update() {
  const float dt = time().deltaTime();
  c += dt * 50.0f;
  // The gap shrinks by dt / 2 of itself: at dt 0.1, 0 becomes 3, then 5.85.
  b = b + (60.0f - b) * std::clamp(dt * 0.5f, 0.0f, 1.0f);
  Transform& t = transform();
  const Vec3 e = t.eulerAngles();
  t.setEulerAngles(Vec3(b, e.y, e.z));
  t.translate(t.forward() * (20.0f * dt), Space::World);
}

}  // namespace rs
