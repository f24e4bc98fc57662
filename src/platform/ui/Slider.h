#pragma once
// A horizontal value slider. Dragging sets `value` from the pointer's place along the rect;
// the fill and handle rects (when set) follow the value. Focused, left and right step it by a
// tenth of its range (one for whole numbers).

#include <vector>

#include "platform/core/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rs {

class Slider : public Selectable {
 public:
  float value = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  std::vector<OperationBinding> onValueChanged;

  // Clamped (and rounded for whole numbers); notifies when the value changes.
  void setValue(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

  bool handlesDrag() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void lateUpdate() override;

 protected:
  bool moveFocused(const Vec2& direction) override;

 private:
  void setFromPointer(const PointerEvent& e);
  float clampValue(float v) const;
};

}  // namespace rs
