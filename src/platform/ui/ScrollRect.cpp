#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace rs {

void ScrollRect::onDrag(const PointerEvent& e) {
  if (!horizontal || hiddenWidth_ <= 0.0f) return;
  // Dragging the content left reveals its right end.
  horizontalNormalizedPosition =
      std::clamp(horizontalNormalizedPosition - e.delta.x / hiddenWidth_, 0.0f, 1.0f);
}

void ScrollRect::onScroll(const PointerEvent& e) {
  if (!horizontal || hiddenWidth_ <= 0.0f) return;
  // Rolling the wheel towards the user (or right) moves on to the right end.
  const float steps = e.wheel.x - e.wheel.y;
  horizontalNormalizedPosition = std::clamp(
      horizontalNormalizedPosition + steps * wheelStep * e.scale / hiddenWidth_, 0.0f, 1.0f);
}

}  // namespace rs
