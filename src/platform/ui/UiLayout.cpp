/*
 * Turns anchors, pivot and offsets into pixel rects and overlaps rects, keeping no state between
 * calls.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace rs {

Rect resolveRect(const RectTransform& rt, const Rect& parent, float scale) {
  // Work y-up from the parent's bottom left, then flip into the canvas's y-down pixels.
  const Vec2 parentSize(parent.width, parent.height);
  const Vec2 anchorLo = rt.anchorMin * parentSize;
  const Vec2 anchorHi = rt.anchorMax * parentSize;
  // Equal anchors leave sizeDelta alone as the size; anchors 0 and 1 add it to the parent's, so
  // -20 at scale 2 makes 360 of 400.
  const Vec2 size = (anchorHi - anchorLo) + rt.sizeDelta * scale;
  const Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * rt.pivot + rt.anchoredPosition * scale;
  const Vec2 lo = pivotAt - size * rt.pivot;  // bottom left, y up
  const float bottom = parent.y + parent.height;
  // The top is the parent's bottom less lo.y and the height: 100 - 10 - 30 = 60.
  return Rect{parent.x + lo.x, bottom - lo.y - size.y, size.x, size.y};
}

Rect intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace rs
