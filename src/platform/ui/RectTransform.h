#pragma once
// Where a widget sits inside its parent's rect. Units are canvas units (pixels at the canvas's
// reference resolution); y points up, (0, 0) anchors are the parent's bottom left corner.
// The UI system resolves every rect once per frame into screen pixels.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Canvas.h"

namespace rs {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  // Size beyond the anchors' span; 0 by default so stretched anchors fill the parent exactly
  // (centred widgets give their size).
  Vec2 sizeDelta{0.0f, 0.0f};

  // Stretches over the whole parent rect.
  void fillParent();

  // The resolved rect in screen pixels (origin top left, y down) as of the last layout.
  const Rect& screenRect() const { return screenRect_; }
  // Pixels per canvas unit of the canvas it was last laid out in.
  float canvasScale() const { return canvasScale_; }
  // Size in canvas units as of the last layout.
  Vec2 size() const;

 private:
  friend class UiSystem;
  Rect screenRect_{};
  float canvasScale_ = 1.0f;
};

}  // namespace rs
