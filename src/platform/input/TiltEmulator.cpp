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
    if (input.getKey(Key::Left) || input.getKey(Key::A)) t.x -= 1.0f;
    if (input.getKey(Key::Right) || input.getKey(Key::D)) t.x += 1.0f;
    if (input.getKey(Key::Up) || input.getKey(Key::W)) t.y += 1.0f;
    if (input.getKey(Key::Down) || input.getKey(Key::S)) t.y -= 1.0f;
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
  return clampUnit(t);
}

void TiltEmulator::update(const Input& input, float dt) {
  const Vec2 goal = target(input);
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
