#pragma once
// The on-screen stick. Its deflection is -1..1 on each axis (y up), 0 when released; a held
// pointer (mouse or touch) drags it from the centre of its rect; a gamepad stick or a
// scripted override drives it too. `handle` (the knob) follows the deflection.

#include "platform/input/Input.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace rs {

class TouchJoystick : public Component, public PointerHandler {
 public:
  // The class-wide current stick that flight code reads: the last one shown, or any shown
  // one while none is registered.
  static Ref<TouchJoystick> current;

  // How far the knob travels for full deflection, canvas units; 0 means half the rect width.
  float movementRange = 0.0f;
  // Deflections shorter than this read as 0 (gamepad sticks rest slightly off centre).
  float deadZone = 0.1f;
  bool useGamepadStick = true;
  GamepadAxis stickX = GamepadAxis::LeftX;
  GamepadAxis stickY = GamepadAxis::LeftY;
  Ref<RectTransform> handle;

  Vec2 deflection() const;
  bool held() const { return dragging_; }

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

  bool handlesDrag() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

 private:
  float rangePixels(float scale) const;
  void follow(const PointerEvent& e);

  Vec2 dragDeflection_{0.0f};
  std::int64_t pointer_ = 0;
  bool pointerIsMouse_ = false;
  bool dragging_ = false;
};

}  // namespace rs
