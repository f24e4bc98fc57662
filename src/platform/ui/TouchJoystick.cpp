/*
 * Pointer events store a deflection, deflection() picks between it and the other input sources on
 * demand, and lateUpdate() turns the result into the knob's position. One pointer owns the stick
 * from press to release, and others are ignored meanwhile. Disabling the stick drops that pointer
 * and its class-wide registration.
 */
#include "platform/ui/TouchJoystick.h"

#include <cmath>

#include "platform/core/World.h"

namespace rs {
namespace {

Vec2 clampLength(const Vec2& v, float maxLength) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

}  // namespace

Ref<TouchJoystick> TouchJoystick::current;

void TouchJoystick::onEnable() { current = this; }

Vec2 TouchJoystick::deflection() const {
  if (!isActiveAndEnabled()) return Vec2(0.0f);
  Vec2 d(0.0f);
  const Input* input = services().input;
  // The first source that applies wins, so a finger held at the centre reads zero even while the
  // gamepad stick is pushed.
  if (input && input->joystickOverride()) {
    d = *input->joystickOverride();
  } else if (dragging_) {
    d = dragDeflection_;
  } else if (input && useGamepadStick && input->gamepadConnected()) {
    d = Vec2(input->axis(stickX), input->axis(stickY));
  }
  d = clampLength(d, 1.0f);
  if (std::sqrt(d.x * d.x + d.y * d.y) < deadZone) return Vec2(0.0f);
  return d;
}

float TouchJoystick::rangePixels(float scale) const {
  return movementRange > 0.0f ? movementRange * scale : 0.0f;
}

void TouchJoystick::follow(const PointerEvent& e) {
  float range = rangePixels(e.scale);
  if (range <= 0.0f) range = e.rect.width * 0.5f;
  // A rect without width leaves the last deflection as it was and avoids dividing by zero.
  if (range <= 0.0f) return;
  const Vec2 centre(e.rect.x + e.rect.width * 0.5f, e.rect.y + e.rect.height * 0.5f);
  // With a range of 50, a pointer 30 right of and 40 above the centre gives (0.6, -0.8), stored as
  // (0.6, 0.8).
  const Vec2 offset = (e.position - centre) / range;
  dragDeflection_ = clampLength(Vec2(offset.x, -offset.y), 1.0f);  // screen y is down
}

void TouchJoystick::onPointerDown(const PointerEvent& e) {
  if (dragging_) return;  // another finger has it
  dragging_ = true;
  pointer_ = e.pointerId;
  pointerIsMouse_ = e.mouse;
  follow(e);
}

void TouchJoystick::onDrag(const PointerEvent& e) {
  if (dragging_ && e.pointerId == pointer_ && e.mouse == pointerIsMouse_) follow(e);
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
  if (!dragging_ || e.pointerId != pointer_ || e.mouse != pointerIsMouse_) return;
  dragging_ = false;
  dragDeflection_ = Vec2(0.0f);
}

void TouchJoystick::onDisable() {
  dragging_ = false;
  dragDeflection_ = Vec2(0.0f);
  // Disabling an older stick must not unregister a newer one.
  if (current.get() == this) current.reset();
}

void TouchJoystick::lateUpdate() {
  if (!current) current = this;
  RectTransform* knob = handle.get();
  if (!knob) return;
  float range = movementRange;
  if (range <= 0.0f) {
    if (const RectTransform* own = entity().getComponent<RectTransform>())
      range = own->size().x * 0.5f;
  }
  knob->anchoredPosition = deflection() * range;
}

}  // namespace rs
