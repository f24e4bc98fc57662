#pragma once
// The root of a widget tree. Its children are laid out at the reference resolution and scaled
// to the screen, blending between matching the width (0) and the height (1). A world whose
// first canvas starts without a UI system gets one.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class UiCanvas : public Component {
 public:
  Vec2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order draw later and take pointers first.
  int sortingOrder = 0;
  // Arrow keys, Tab and the pad move a focus among its widgets. Off for canvases whose keys
  // and stick steer the game (the mission HUD).
  bool navigation = true;

  // Pixels per canvas unit for a screen of the given size.
  float scaleFor(const Vec2& screenSize) const;

  // Makes sure the world has a UI system to lay out, route and draw this canvas.
  void start() override;
};

}  // namespace rs
