/*
 * Draws a twelve-spoke spinner in the middle of the canvas, working out its position purely from
 * the time passed in, so no state is kept between frames.
 */
#include "platform/app/BusyIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Canvas.h"

namespace rs {

void drawBusyIndicator(Canvas& canvas, double seconds) {
  const Vec2 size = canvas.size();
  const Vec2 centre(size.x * 0.5f, size.y * 0.5f);
  const float radius = std::min(size.x, size.y) * 0.06f;
  constexpr int kSpokes = 12;
  const int lead = static_cast<int>(seconds * 12.0) % kSpokes;
  for (int i = 0; i < kSpokes; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / kSpokes;
    const Vec2 dir(std::sin(a), -std::cos(a));
    // Adding kSpokes keeps the remainder from going negative: lead 2 and spoke 5 give 9, so alpha
    // is 0.25.
    const int behind = (lead - i + kSpokes) % kSpokes;
    const float alpha = 1.0f - static_cast<float>(behind) / kSpokes;
    canvas.drawLine(centre + dir * (radius * 0.5f), centre + dir * radius, radius * 0.16f,
                    Color{1.0f, 1.0f, 1.0f, 0.15f + 0.85f * alpha});
  }
}

}  // namespace rs
