/*
 * Paints a square noise texture for each SurfacePattern on the CPU and packs the layers one after
 * another into a byte buffer. generatePatternTextures walks the texels, texel() picks a colour for
 * one point from layered noise, seams and specks, and toByte() turns it into bytes. All randomness
 * comes from hash() with fixed seeds and no state is kept, so every run gives the same picture.
 * Lattice noise wraps at its period and sine waves run a whole number of turns, which lets tiles
 * repeat.
 */
#include "platform/render/PatternTextures.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

constexpr float kTau = 6.2831853f;
constexpr int kSize = kPatternTextureSize;

// Unsigned arithmetic wraps by definition here, so overflow in the products is part of the mixing.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1. Dividing
// the full 32 bits could round up to 1.
float hash01(int x, int y, std::uint32_t seed) {
  return static_cast<float>(hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) >> 8) /
         16777216.0f;
}

// Value noise that repeats every `period` lattice cells, so the tile has no seams; u and v in
// [0, 1) across the tile.
float tiled(float u, float v, int period, std::uint32_t seed) {
  const float x = u * static_cast<float>(period);
  const float y = v * static_cast<float>(period);
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  float tx = x - static_cast<float>(ix);
  float ty = y - static_cast<float>(iy);
  // Smoothstep flattens the blend at each lattice point, so no creases show along cell borders.
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  auto at = [&](int cx, int cy) {
    return hash01(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
  };
  const float a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
  const float b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

// Two octaves of tiled noise, 0 to 1.
float fbm(float u, float v, int period, std::uint32_t seed) {
  // The weights 2, 1 and 0.5 add up to 3.5, hence the divisor. Each layer takes its own seed, seed
  // to seed + 2.
  return (tiled(u, v, period, seed) * 2.0f + tiled(u, v, period * 2, seed + 1) +
          tiled(u, v, period * 4, seed + 2) * 0.5f) /
         3.5f;
}

struct Rgb {
  float r, g, b;
};

Rgb grey(float v) { return {v, v, v}; }

// Distance in texels from a point to the nearest edge of its cell in a grid of `cells`.
float edgeDistance(float u, int cells) {
  // For 2 cells and u = 0.01, f is 0.02 of a 64-texel cell, which gives 1.28 texels.
  const float x = u * static_cast<float>(cells);
  const float f = x - std::floor(x);
  return std::min(f, 1.0f - f) * static_cast<float>(kSize) / static_cast<float>(cells);
}

// Values lie around 0.5, the neutral level, and may stray outside 0 to 1 because toByte() clamps
// them. Smooth shapes use u and v, while single-texel specks hash x and y directly.
Rgb texel(SurfacePattern p, float u, float v, int x, int y) {
  switch (p) {
    case SurfacePattern::None: return grey(0.5f);
    case SurfacePattern::Sand: {
      // Wind ripples, bent by the noise so they are not ruled lines.
      const float ripple = std::sin(kTau * (v * 6.0f + 0.8f * fbm(u, v, 4, 11)));
      return grey(0.5f + 0.07f * ripple + 0.08f * (tiled(u, v, 32, 12) - 0.5f));
    }
    case SurfacePattern::Grass: {
      const float clumps = fbm(u, v, 6, 21);
      const float blades = tiled(u, v, 64, 22);
      const float g = 0.5f + 0.22f * (clumps - 0.5f) + 0.14f * (blades - 0.5f);
      return {g * 0.98f, g * 1.02f, g * 0.94f};
    }
    case SurfacePattern::Rock: {
      const float n = fbm(u, v, 4, 31);
      const float strata = std::sin(kTau * (v * 5.0f + 1.5f * n));
      // Cracks follow the contour where the noise crosses 0.5, which gives thin winding lines; a
      // wider band makes thicker cracks.
      const float crack = std::abs(tiled(u, v, 8, 32) - 0.5f) < 0.02f ? -0.16f : 0.0f;
      return grey(0.5f + 0.08f * strata + 0.18f * (n - 0.5f) + crack);
    }
    case SurfacePattern::Snow: {
      // About 0.6% of the texels pass, near 98 of the 16384 in a layer.
      const float glitter = hash01(x, y, 41) > 0.994f ? 0.18f : 0.0f;
      return grey(0.52f + 0.06f * (fbm(u, v, 4, 42) - 0.5f) + glitter);
    }
    case SurfacePattern::Ice: {
      const float crack = std::abs(tiled(u, v, 5, 51) - 0.5f) < 0.012f ? -0.1f : 0.0f;
      const float g = 0.52f + 0.05f * (fbm(u, v, 4, 52) - 0.5f) + crack;
      return {g * 0.96f, g, g * 1.04f};
    }
    case SurfacePattern::Asphalt: {
      const float speck = hash01(x, y, 61) > 0.97f ? 0.08f : 0.0f;
      return grey(0.48f + 0.1f * (tiled(u, v, 64, 62) - 0.5f) + 0.06f * (fbm(u, v, 4, 63) - 0.5f) + speck);
    }
    case SurfacePattern::Concrete: {
      // Two slabs a side, each a little lighter or darker, with dark seams.
      const int slab = static_cast<int>(u * 2.0f) + 2 * static_cast<int>(v * 2.0f);
      // Texel centres lie 0.5, 1.5 and so on from an edge, so 1.2 catches one texel on either side
      // and the seam is two wide, also across the tile border.
      const float seam = std::min(edgeDistance(u, 2), edgeDistance(v, 2)) < 1.2f ? -0.14f : 0.0f;
      return grey(0.5f + 0.05f * (hash01(slab, 0, 71) - 0.5f) + 0.07f * (tiled(u, v, 32, 72) - 0.5f) + seam);
    }
    case SurfacePattern::Brick: {
      constexpr int kRows = 8;
      constexpr int kCols = 4;
      const int row = static_cast<int>(v * kRows);
      // Odd rows move by half a brick, 0.125 of the tile. At u = 0.95 that gives 1.075 * 4 = 4.3,
      // so column 4, which the modulo turns into 0. The brick cut by the tile border thus has one
      // shade on both sides.
      const float shifted = u + (row % 2 == 0 ? 0.0f : 0.5f / kCols);
      const int col = static_cast<int>(shifted * kCols) % kCols;
      const bool mortar = edgeDistance(v, kRows) < 1.0f || edgeDistance(shifted, kCols) < 1.0f;
      if (mortar) return grey(0.66f);
      const float b = 0.46f + 0.1f * hash01(col, row, 81) + 0.06f * (tiled(u, v, 32, 82) - 0.5f);
      return {b * 1.04f, b * 0.98f, b * 0.94f};
    }
    case SurfacePattern::Windows: {
      // Two panes a side with wall between; now and then a pane lit from inside.
      const int col = static_cast<int>(u * 2.0f);
      const int row = static_cast<int>(v * 2.0f);
      const float fu = u * 2.0f - static_cast<float>(col);
      const float fv = v * 2.0f - static_cast<float>(row);
      const bool pane = fu > 0.18f && fu < 0.82f && fv > 0.22f && fv < 0.78f;
      if (!pane) return grey(0.52f + 0.04f * (tiled(u, v, 16, 91) - 0.5f));
      const float sheen = 0.06f * (1.0f - fv);
      // The hash depends only on the pane, so a pane is lit as a whole, and the same panes are lit
      // in every repeat of the tile.
      if (hash01(col, row, 92) > 0.55f) return {0.98f, 0.86f + sheen, 0.55f};
      return {0.2f + sheen, 0.27f + sheen, 0.36f + sheen};
    }
    case SurfacePattern::Metal: {
      const bool seam = std::min(edgeDistance(u, 2), edgeDistance(v, 2)) < 1.0f;
      // cu and cv measure from the panel's middle, 0 to 0.5, so the rivet test matches one small
      // square near each of the four corners, just inside the seam.
      const float cu = std::abs(std::fmod(u * 2.0f, 1.0f) - 0.5f);
      const float cv = std::abs(std::fmod(v * 2.0f, 1.0f) - 0.5f);
      const bool rivet = cu > 0.42f && cu < 0.47f && cv > 0.42f && cv < 0.47f;
      // Shrinking u spans 8 lattice cells across the tile against 64 along v, which draws the
      // noise out into streaks. The streaks don't meet at the tile's side border, but the seam
      // covers that column.
      const float brushed = 0.05f * (tiled(u * 0.125f, v, 64, 101) - 0.5f);
      return grey(seam ? 0.36f : rivet ? 0.64f : 0.52f + brushed);
    }
    case SurfacePattern::Wood: {
      const int plank = static_cast<int>(u * 4.0f);
      // The seed changes with the plank, so the grain breaks from one plank to the next.
      const float grain = std::sin(kTau * (u * 16.0f + 2.0f * tiled(u, v, 4, 111 + static_cast<std::uint32_t>(plank))));
      const bool seam = edgeDistance(u, 4) < 0.8f;
      const float w = 0.5f + 0.07f * grain + 0.06f * (hash01(plank, 0, 112) - 0.5f) - (seam ? 0.16f : 0.0f);
      return {w * 1.05f, w, w * 0.92f};
    }
    case SurfacePattern::Foliage: {
      const float leaves = tiled(u, v, 24, 121);
      const float clumps = fbm(u, v, 4, 122);
      const float f = 0.5f + 0.32f * (leaves - 0.5f) + 0.2f * (clumps - 0.5f) - (leaves < 0.18f ? 0.12f : 0.0f);
      return {f * 0.96f, f * 1.03f, f * 0.94f};
    }
  }
  return grey(0.5f);
}

// Neutral 0.5 becomes 127.5 and rounds to 128. The clamp has to come first, since a value outside
// 0 to 255 would wrap in the byte.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// These sizes work together with the counts in texel(): a 2.4 unit brick tile with 4 columns and 8
// rows gives bricks of 0.6 by 0.3 units. Change one and the other has to follow to keep the scale.
float patternTileSize(SurfacePattern pattern) {
  switch (pattern) {
    case SurfacePattern::None: return 1.0f;
    case SurfacePattern::Sand: return 6.0f;
    case SurfacePattern::Grass: return 5.0f;
    case SurfacePattern::Rock: return 14.0f;
    case SurfacePattern::Snow: return 6.0f;
    case SurfacePattern::Ice: return 16.0f;
    case SurfacePattern::Asphalt: return 4.0f;
    case SurfacePattern::Concrete: return 6.0f;
    case SurfacePattern::Brick: return 2.4f;
    case SurfacePattern::Windows: return 7.0f;  // a floor is 3.5 units
    case SurfacePattern::Metal: return 3.0f;
    case SurfacePattern::Wood: return 2.0f;
    case SurfacePattern::Foliage: return 3.0f;
  }
  return 1.0f;
}

void generatePatternTextures(std::vector<std::uint8_t>& rgba) {
  // 128 * 128 * 4 is 65536 bytes a layer, so the 13 patterns take 851968 bytes.
  const std::size_t layer = static_cast<std::size_t>(kSize) * kSize * 4;
  rgba.resize(layer * kPatternCount);
  for (int p = 0; p < kPatternCount; ++p) {
    std::uint8_t* out = rgba.data() + layer * static_cast<std::size_t>(p);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Sampling at texel centres keeps u and v strictly between 0 and 1, so casts such as int(u
        // * 2) never reach one cell too many.
        const float u = (static_cast<float>(x) + 0.5f) / kSize;
        const float v = (static_cast<float>(y) + 0.5f) / kSize;
        // The loop index is the enumerator's value, so SurfacePattern must number its entries from
        // 0 without gaps.
        const Rgb c = texel(static_cast<SurfacePattern>(p), u, v, x, y);
        *out++ = toByte(c.r);
        *out++ = toByte(c.g);
        *out++ = toByte(c.b);
        *out++ = 255;
      }
    }
  }
}

}  // namespace rs
