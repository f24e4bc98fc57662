#pragma once
// Pixel painters for the shapes of generated sprites.

#include <cstdint>
#include <vector>

#include "platform/ui/Sprite.h"

namespace rs {

// White RGBA pixels, rows top to bottom, alpha from the shape's coverage (anti-aliased).
std::vector<std::uint8_t> paintShape(SpriteShape shape, int width, int height, float cornerRadius,
                                     float thickness);

}  // namespace rs
