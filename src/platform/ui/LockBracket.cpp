/*
 * Paints the four corner brackets pixel by pixel into a new sprite. Only the top left corner is
 * described: every pixel is folded into that quarter and tested against one L shape, first at its
 * true size for the white core, then grown for the dark outline. Pixels in neither stay
 * transparent.
 */
#include "platform/ui/LockBracket.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace rs {

namespace {

// Whether (x, y), folded into the top left corner, lies on that corner's L grown by `grow`.
bool onBracket(int x, int y, int margin, int arm, int thickness, int grow) {
  const int lo = margin - grow;
  const bool alongTop = x >= lo && x < margin + arm + grow && y >= lo && y < margin + thickness + grow;
  const bool alongSide = y >= lo && y < margin + arm + grow && x >= lo && x < margin + thickness + grow;
  return alongTop || alongSide;
}

}  // namespace

std::shared_ptr<Sprite> makeLockBracket(int size, int thickness, int outline) {
  // The minimum of 8 keeps size / 4 and size / 8 at 1 or more, so the clamps below have valid
  // bounds.
  size = std::max(size, 8);
  thickness = std::clamp(thickness, 1, size / 4);
  outline = std::clamp(outline, 0, size / 8);
  auto sprite = std::make_shared<Sprite>(SpriteShape::Pixels, size, size);
  const int arm = size / 3;
  // Insetting the L by the outline leaves room for it: with the defaults the core's arm covers
  // pixels 3 to 39 and the outline 0 to 42.
  const int margin = outline;
  sprite->pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance to the nearer edge: at size 112, x = 111 folds to 0 and x = 100 to 11.
      const int fx = std::min(x, size - 1 - x);
      const int fy = std::min(y, size - 1 - y);
      std::uint8_t value = 0;
      std::uint8_t alpha = 0;
      // The core goes first because the grown L covers it as well.
      if (onBracket(fx, fy, margin, arm, thickness, 0)) {
        value = 255;
        alpha = 255;
      } else if (onBracket(fx, fy, margin, arm, thickness, outline)) {
        value = 16;
        alpha = 230;
      }
      const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                              static_cast<std::size_t>(x)) * 4;
      sprite->pixels[at] = value;
      sprite->pixels[at + 1] = value;
      sprite->pixels[at + 2] = value;
      sprite->pixels[at + 3] = alpha;
    }
  }
  sprite->markDirty();
  return sprite;
}

}  // namespace rs
