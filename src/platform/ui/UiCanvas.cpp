#include "platform/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiSystem.h"

namespace rs {

float UiCanvas::scaleFor(const Vec2& screenSize) const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  // Blend in log space, so a screen twice as wide and half as high keeps scale 1 at 0.5.
  const float w = std::log2(screenSize.x / referenceResolution.x);
  const float h = std::log2(screenSize.y / referenceResolution.y);
  const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(w + (h - w) * t);
}

void UiCanvas::start() { ensureUiSystem(world()); }

}  // namespace rs
