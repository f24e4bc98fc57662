#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/UiLayout.h"

namespace rs {
namespace {

// Nine slices: corners keep their pixel size, edges stretch one way, the middle both ways.
void drawNineSlice(UiDrawContext& context, const Rect& rect, const Color& color, TextureId texture,
                   const Sprite& sprite) {
  const float w = static_cast<float>(std::max(sprite.width, 1));
  const float h = static_cast<float>(std::max(sprite.height, 1));
  // Borders in sprite pixels, drawn at canvas scale, shrunk when the rect is too small.
  float left = sprite.border.x * context.scale;
  float bottom = sprite.border.y * context.scale;
  float right = sprite.border.z * context.scale;
  float top = sprite.border.w * context.scale;
  const float fitX = left + right > rect.width ? rect.width / (left + right) : 1.0f;
  const float fitY = top + bottom > rect.height ? rect.height / (top + bottom) : 1.0f;
  left *= fitX;
  right *= fitX;
  top *= fitY;
  bottom *= fitY;
  const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + top, rect.y + rect.height - bottom, rect.y + rect.height};
  const float us[4] = {0.0f, sprite.border.x / w, 1.0f - sprite.border.z / w, 1.0f};
  const float vs[4] = {0.0f, sprite.border.w / h, 1.0f - sprite.border.y / h, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      const Rect uv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      drawClippedRect(context, part, color, texture, uv);
    }
  }
}

}  // namespace

void Image::draw(UiDrawContext& context) {
  const Color c = drawColor(context);
  if (c.a <= 0.0f) return;
  const TextureId texture = sprite ? sprite->textureFor(context.canvas) : 0;
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (amount < 1.0f) {
    // A partly filled gauge in a scroll view is only drawn when it is wholly inside.
    if (context.clipped) {
      const Rect shown = intersect(context.rect, context.clip);
      if (shown.width < context.rect.width || shown.height < context.rect.height) return;
    }
    context.canvas.drawFilled(context.rect, c, texture, fillMethod, amount);
    return;
  }
  const bool sliced = sprite && (sprite->border.x > 0.0f || sprite->border.y > 0.0f ||
                                 sprite->border.z > 0.0f || sprite->border.w > 0.0f);
  if (sliced) {
    drawNineSlice(context, context.rect, c, texture, *sprite);
  } else {
    drawClippedRect(context, context.rect, c, texture, Rect{0.0f, 0.0f, 1.0f, 1.0f});
  }
}

}  // namespace rs
