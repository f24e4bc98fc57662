/*
 * A press, a drag and a focus step all end in setValue(), which limits the value and notifies only
 * when it changes. lateUpdate() then places the fill and handle from the stored value, so writing
 * the field directly moves them too, but without a notification.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Bindings.h"

namespace rs {

float Slider::clampValue(float v) const {
  // The limits may be given in reverse order, and std::clamp needs them sorted.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  v = clampValue(v);
  if (v == value) return;
  value = v;
  callBindings(*this, "onValueChanged", onValueChanged, Argument(value));
}

// Works for a reversed range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setFromPointer(const PointerEvent& e) {
  if (e.rect.width <= 0.0f) return;
  setNormalizedValue(std::clamp((e.position.x - e.rect.x) / e.rect.width, 0.0f, 1.0f));
}

void Slider::onPointerDown(const PointerEvent& e) {
  if (!isInteractable()) return;
  // The base call registers the press, which onDrag() requires.
  Selectable::onPointerDown(e);
  setFromPointer(e);
}

void Slider::onDrag(const PointerEvent& e) {
  if (isInteractable() && isPressed()) setFromPointer(e);
}

bool Slider::moveFocused(const Vec2& direction) {
  if (direction.x == 0.0f || !isInteractable()) return false;
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  setValue(value + (direction.x > 0.0f ? step : -step));
  return true;
}

void Slider::lateUpdate() {
  // The fill stretches from the left to the value; the handle sits on it.
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = t;
  }
  if (RectTransform* knob = handleRect.get()) {
    knob->anchorMin.x = t;
    knob->anchorMax.x = t;
  }
}

}  // namespace rs
