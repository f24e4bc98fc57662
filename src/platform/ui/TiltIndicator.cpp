/*
 * Maps a tilt reading to a dot inside a rectangle and draws it over a backdrop and cross lines.
 * Both functions work out the same centre, so a reading of zero puts the dot where the lines meet.
 */
#include "platform/ui/TiltIndicator.h"

#include <algorithm>

namespace rs {

Vec2 tiltIndicatorDot(const Vec3& acceleration, const Rect& area) {
  const Vec2 centre(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
  const float radius = std::min(area.width, area.height) * 0.5f;
  // A full sideways or forward lean (1 g) reaches the rim; y flips into screen space.
  const Vec2 lean(std::clamp(acceleration.x, -1.0f, 1.0f), std::clamp(acceleration.y, -1.0f, 1.0f));
  // In a 100 by 100 area at the origin, a reading of x 0.5 and y 1 moves the dot from (50, 50) to
  // (75, 0).
  return centre + Vec2(lean.x, -lean.y) * radius;
}

void drawTiltIndicator(Canvas& canvas, const Vec3& acceleration, const Rect& area, TextureId disc) {
  const Color backdrop{0.0f, 0.0f, 0.0f, 0.35f};
  const Color lines{1.0f, 1.0f, 1.0f, 0.5f};
  const Color dotColor{1.0f, 0.85f, 0.2f, 0.95f};
  canvas.drawRect(area, backdrop, disc);
  const Vec2 centre(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
  canvas.drawLine(Vec2(area.x, centre.y), Vec2(area.x + area.width, centre.y), 1.0f, lines);
  canvas.drawLine(Vec2(centre.x, area.y), Vec2(centre.x, area.y + area.height), 1.0f, lines);
  // The dot scales with the shorter side, 18 pixels for 100, but never shrinks below 4.
  const float size = std::max(4.0f, std::min(area.width, area.height) * 0.18f);
  const Vec2 dot = tiltIndicatorDot(acceleration, area);
  canvas.drawRect(Rect{dot.x - size * 0.5f, dot.y - size * 0.5f, size, size}, dotColor, disc);
}

}  // namespace rs
