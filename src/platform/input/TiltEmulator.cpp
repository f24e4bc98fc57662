#include "platform/input/TiltEmulator.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

constexpr int kRightMouseButton = 1;

float deadZone(float v, float zone) { return std::abs(v) < zone ? 0.0f : v; }

Vec2 clampUnit(const Vec2& v) {
  return Vec2(std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f));
}

}  // namespace

Vec2 TiltEmulator::target(const Input& input) {
  Vec2 t(0.0f);
  if (settings_.tiltFromKeys) {
    if (input.actionHeld(Action::TiltLeft)) t.x -= 1.0f;
    if (input.actionHeld(Action::TiltRight)) t.x += 1.0f;
    if (input.actionHeld(Action::TiltUp)) t.y += 1.0f;
    if (input.actionHeld(Action::TiltDown)) t.y -= 1.0f;
  }
  // Right-drag tilts by the distance from where the drag started (pointer y is up, so
  // dragging up tilts forward).
  const bool rightHeld = settings_.tiltFromMouse && input.getMouseButton(kRightMouseButton);
  if (rightHeld && !dragging_) dragStart_ = input.pointerPosition();
  dragging_ = rightHeld;
  if (dragging_ && settings_.mouseTiltPixels > 0.0f) {
    t += (input.pointerPosition() - dragStart_) / settings_.mouseTiltPixels;
  }
  if (settings_.tiltFromGamepad && input.gamepadConnected()) {
    t.x += deadZone(input.axis(settings_.tiltStickX), settings_.stickDeadZone);
    t.y += deadZone(input.axis(settings_.tiltStickY), settings_.stickDeadZone);
  }
  t = clampUnit(t);
  const TiltTuning& tuning = input.tiltTuning();
  // Within the dead zone a slightly held stick or a shaky drag reads level; beyond it the
  // tilt ramps from 0 again, so there is no jump at its edge. Keys tilt fully either way.
  const float zone = std::clamp(tuning.deadZone, 0.0f, 0.9f);
  if (zone > 0.0f) {
    for (float* axis : {&t.x, &t.y}) {
      const float m = std::abs(*axis);
      *axis = m <= zone ? 0.0f : std::copysign((m - zone) / (1.0f - zone), *axis);
    }
  }
  if (tuning.invertPitch) t.y = -t.y;
  return t;
}

void TiltEmulator::update(const Input& input, float dt) {
  const Vec2 goal = target(input);
  playerScale_ = std::clamp(input.tiltTuning().sensitivity, kMinTiltSensitivity, kMaxTiltSensitivity);
  // Exponential approach: the same feel at any frame rate.
  const float k = settings_.tiltSmoothing > 0.0f
                      ? 1.0f - std::exp(-settings_.tiltSmoothing * std::max(dt, 0.0f))
                      : 1.0f;
  tilt_ += (goal - tilt_) * k;
}

void TiltEmulator::apply(Input& input) const {
  input.setAcceleration(reading());
  input.setAccelerationEmulated(true);
}

Vec3 TiltEmulator::gravityFor(const Vec2& tilt, const InputSettings& settings) {
  const float limit = 89.0f;
  const float scale = settings.maxTiltDegrees * settings.tiltSensitivity;
  const float roll = std::clamp(tilt.x * scale, -limit, limit) * kDegToRad;
  const float pitch = std::clamp(tilt.y * scale, -limit, limit) * kDegToRad;
  // Gravity seen by a face-up device rolled, then pitched: unit length at any tilt.
  return Vec3(std::sin(roll), std::sin(pitch) * std::cos(roll), -std::cos(pitch) * std::cos(roll));
}

}  // namespace rs
