/*
 * Adds up one angle and writes it over one component of the angles taken at start, so the other
 * two cannot drift.
 */
#include "enemies/helis/RotorAI.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"

namespace rs {

void RotorAI::setRotarSpeed(float degreesPerSecond) {
  _rotarSpeed = std::clamp(degreesPerSecond, 0.0f, kMaxSpeed);
}

void RotorAI::start() { OriginalRotate = transform().localEulerAngles(); }

void RotorAI::update() {
  // The remainder keeps the angle small: 350 degrees plus 0.02 s at 3000 per second is 410, stored
  // as 50.
  rotateDegree = std::fmod(rotateDegree + RotarSpeed() * time().deltaTime(), 360.0f);
  Vec3 angles = OriginalRotate;
  angles[static_cast<int>(RotateAxis)] = rotateDegree;
  transform().setLocalEulerAngles(angles);
}

}  // namespace rs
