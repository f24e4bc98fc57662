#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace rs {
namespace {

float stepped(float position, float pixels, float hidden) {
  return std::clamp(position + pixels / hidden, 0.0f, 1.0f);
}

// How far the view must move so [lo, hi] lies inside [viewLo, viewHi]; the near edge wins
// when the item is larger than the view.
float overshoot(float lo, float hi, float viewLo, float viewHi) {
  if (lo < viewLo) return lo - viewLo;
  if (hi > viewHi) return std::min(hi - viewHi, lo - viewLo);
  return 0.0f;
}

}  // namespace

void ScrollRect::onDrag(const PointerEvent& e) {
  // Dragging the content left reveals its right end; dragging it up reveals its bottom.
  if (horizontal && hiddenWidth_ > 0.0f) {
    horizontalNormalizedPosition = stepped(horizontalNormalizedPosition, -e.delta.x, hiddenWidth_);
  }
  if (vertical && hiddenHeight_ > 0.0f) {
    verticalNormalizedPosition = stepped(verticalNormalizedPosition, e.delta.y, hiddenHeight_);
  }
}

void ScrollRect::onScroll(const PointerEvent& e) {
  const float step = wheelStep * e.scale;
  if (vertical && hiddenHeight_ > 0.0f) {
    // The wheel rolled away from the user goes back up the list.
    verticalNormalizedPosition = stepped(verticalNormalizedPosition, e.wheel.y * step, hiddenHeight_);
    if (horizontal && hiddenWidth_ > 0.0f) {
      horizontalNormalizedPosition =
          stepped(horizontalNormalizedPosition, e.wheel.x * step, hiddenWidth_);
    }
    return;
  }
  if (horizontal && hiddenWidth_ > 0.0f) {
    // A horizontal strip takes the plain wheel too: towards the user (or right) moves on.
    horizontalNormalizedPosition =
        stepped(horizontalNormalizedPosition, (e.wheel.x - e.wheel.y) * step, hiddenWidth_);
  }
}

void ScrollRect::reveal(const Rect& item, const Rect& viewport) {
  if (horizontal && hiddenWidth_ > 0.0f) {
    const float dx = overshoot(item.x, item.x + item.width, viewport.x, viewport.x + viewport.width);
    horizontalNormalizedPosition = stepped(horizontalNormalizedPosition, dx, hiddenWidth_);
  }
  if (vertical && hiddenHeight_ > 0.0f) {
    // Screen y grows downwards, the position upwards.
    const float dy =
        overshoot(item.y, item.y + item.height, viewport.y, viewport.y + viewport.height);
    verticalNormalizedPosition = stepped(verticalNormalizedPosition, -dy, hiddenHeight_);
  }
}

}  // namespace rs
