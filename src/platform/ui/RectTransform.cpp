/*
 * Stretches a rect over its parent, and converts the last laid-out pixel size back to canvas
 * units.
 */
#include "platform/ui/RectTransform.h"

namespace rs {

void RectTransform::fillParent() {
  anchorMin = Vec2(0.0f);
  anchorMax = Vec2(1.0f);
  anchoredPosition = Vec2(0.0f);
  sizeDelta = Vec2(0.0f);
}

Vec2 RectTransform::size() const {
  // Avoids dividing by zero; at scale 2, a rect 200 pixels wide is 100 units.
  if (canvasScale_ <= 0.0f) return Vec2(0.0f);
  return Vec2(screenRect_.width, screenRect_.height) / canvasScale_;
}

}  // namespace rs
