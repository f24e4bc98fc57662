#pragma once
// The small tiling detail textures of every SurfacePattern, made from noise at start-up (no
// files). Each layer is RGBA, its mid grey (128) leaves a colour as it is: the shader doubles
// the texel and multiplies the surface colour by it.

#include <cstdint>
#include <vector>

#include "platform/render/SurfacePattern.h"

namespace rs {

constexpr int kPatternCount = static_cast<int>(SurfacePattern::Foliage) + 1;
constexpr int kPatternTextureSize = 128;

// World units one tile of the pattern covers (bricks small, rock strata large).
float patternTileSize(SurfacePattern pattern);

// Layer after layer, in SurfacePattern order, kPatternTextureSize squared texels each; layer
// None is plain mid grey.
void generatePatternTextures(std::vector<std::uint8_t>& rgba);

}  // namespace rs
