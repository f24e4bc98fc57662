/*
 * Works out the colour a graphic is drawn in, from its own colour, its state tint and the
 * context's fade, and draws rects cut to the clip without squeezing their texture.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/UiLayout.h"

namespace rs {

Color Graphic::drawColor() const {
  return Color{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

Color Graphic::drawColor(const UiDrawContext& context) const {
  Color c = drawColor();
  c.a *= context.alpha;
  return c;
}

void drawClippedRect(UiDrawContext& context, const Rect& rect, const Color& color,
                     TextureId texture, const Rect& uv) {
  // Also keeps the divisions by width and height below from dividing by zero.
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  if (!context.clipped) {
    context.canvas.drawRect(rect, color, texture, uv);
    return;
  }
  const Rect shown = intersect(rect, context.clip);
  if (shown.width <= 0.0f || shown.height <= 0.0f) return;
  // Texture coordinates shrink in proportion to the part cut away.
  const float u0 = (shown.x - rect.x) / rect.width;
  // A rect 100 wide at x 0, clipped to 25..75, gets u0 = 0.25 and u1 = 0.75, so the middle half of
  // `uv` is drawn at its usual scale.
  const float v0 = (shown.y - rect.y) / rect.height;
  const float u1 = (shown.x + shown.width - rect.x) / rect.width;
  const float v1 = (shown.y + shown.height - rect.y) / rect.height;
  const Rect trimmed{uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0),
                     uv.height * (v1 - v0)};
  context.canvas.drawRect(shown, color, texture, trimmed);
}

}  // namespace rs
