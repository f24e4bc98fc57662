#pragma once
// The triangles of a partly filled rectangle (health bars, reload rings), shared by the GL
// canvas and the tests. Horizontal fills from the left, vertical from the bottom, radial
// clockwise from the top; screen pixels with y down.

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Canvas.h"

namespace rs {

struct FillVertex {
  Vec2 position{0.0f};
  Vec2 uv{0.0f};
};

// Appends triangles (three vertices each) covering the filled part; none when amount <= 0.
void appendFillTriangles(const Rect& rect, const Rect& uv, FillMethod method, float amount,
                         std::vector<FillVertex>& out);

}  // namespace rs
