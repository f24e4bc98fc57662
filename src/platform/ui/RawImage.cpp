#include "platform/ui/RawImage.h"

namespace rs {

void RawImage::draw(UiDrawContext& context) {
  // Until a camera drew into it the picture is empty: show nothing rather than a white rect.
  if (!texture || texture->texture() == 0) return;
  drawClippedRect(context, context.rect, drawColor(context), texture->texture(), Rect{0.0f, 0.0f, 1.0f, 1.0f});
}

}  // namespace rs
