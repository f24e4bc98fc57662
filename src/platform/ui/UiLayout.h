#pragma once
// The rect arithmetic of widgets, free of entities so it can be checked on its own.

#include "platform/math/Math.h"
#include "platform/render/Canvas.h"

namespace rs {

class RectTransform;

// The rect of `rt` in screen pixels (top left origin, y down) inside `parent`, with `scale`
// pixels per canvas unit. Anchors and offsets are y-up, as in RectTransform.
Rect resolveRect(const RectTransform& rt, const Rect& parent, float scale);

// The overlap of two rects (zero size when they do not meet).
Rect intersect(const Rect& a, const Rect& b);

}  // namespace rs
