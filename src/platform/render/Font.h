#pragma once
// The game's font: a TrueType file packed once into an alpha atlas (Latin-1), measured and
// laid out in pixels at any size. Used by both canvases, so headless text measures the same.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Canvas.h"

namespace rs {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct GlyphQuad {
  Rect screen;  // pixels, y down
  Rect uv;      // in the atlas, 0..1
};

class Font {
 public:
  // Throws std::runtime_error naming the file when it cannot be read or is no font.
  explicit Font(const std::string& path = kDefaultFontPath, float bakePixels = 48.0f);

  int atlasWidth() const { return atlasWidth_; }
  int atlasHeight() const { return atlasHeight_; }
  const std::vector<std::uint8_t>& atlas() const { return atlas_; }

  Vec2 measure(std::string_view utf8, float pixelSize) const;
  // Glyph rectangles of one line whose top left is `topLeft`, into `out` (cleared first).
  void layout(std::string_view utf8, const Vec2& topLeft, float pixelSize,
              std::vector<GlyphQuad>& out) const;
  float lineHeight(float pixelSize) const { return (ascent_ - descent_) * pixelSize / bake_; }

 private:
  struct Glyph {
    float x0, y0, x1, y1;     // offsets from the pen at bake size
    float u0, v0, u1, v1;
    float advance;
  };
  const Glyph& glyphFor(std::uint32_t codepoint) const;

  float bake_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  int atlasWidth_ = 512;
  int atlasHeight_ = 512;
  std::vector<std::uint8_t> atlas_;
  std::vector<Glyph> glyphs_;  // 32..255
};

// Decodes the next UTF-8 code point at `i` and moves `i` past it ('?' for broken bytes).
std::uint32_t nextCodepoint(std::string_view s, std::size_t& i);

}  // namespace rs
