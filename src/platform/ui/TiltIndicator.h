#pragma once
// The small on-screen sign of the emulated tilt: a disc with cross lines and a dot that sits
// where the emulated device leans (right is right, forward is up).

#include "platform/math/Math.h"
#include "platform/render/Canvas.h"

namespace rs {

// Draws into `area` (screen pixels); `disc` is a round texture (0 draws a square backdrop).
void drawTiltIndicator(Canvas& canvas, const Vec3& acceleration, const Rect& area,
                       TextureId disc = 0);

// Where the dot goes for a reading: the centre of `area` moved by the reading's x and y.
Vec2 tiltIndicatorDot(const Vec3& acceleration, const Rect& area);

}  // namespace rs
