/*
 * Bakes one font file into a single alpha texture and turns UTF-8 text into widths and textured
 * rectangles. The constructor does the costly work once: it reads the file, packs the glyphs and
 * stores their metrics at bake size. Measuring and layout then decode the text one code point at a
 * time, look up its glyph and scale the metrics by the requested size over the bake size, so both
 * advance the pen identically.
 */
#include "platform/render/Font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace rs {
namespace {

constexpr std::uint32_t kFirst = 32;
constexpr std::uint32_t kLast = 255;

}  // namespace

// Needs `i` < `s.size()`. The lead byte gives the number of continuation bytes, each adding six
// bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233. On a wrong continuation byte `i` stays on
// it, so that byte is decoded next as a fresh lead byte.
std::uint32_t nextCodepoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  std::uint32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
  else return '?';
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return '?';
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  return cp;
}

Font::Font(const std::string& path, float bakePixels) : bake_(bakePixels) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the font file " + path);
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (file.empty() || !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
    throw std::runtime_error(path + " is not a TrueType font");
  }
  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, bake_);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;

  std::vector<stbtt_packedchar> packed(kLast - kFirst + 1);
  for (;;) {
    // A failed try can leave glyphs behind, so each larger size starts from zeroed pixels; the
    // sides go 512, 1024, 2048, 4096 before giving up.
    atlas_.assign(static_cast<std::size_t>(atlasWidth_) * static_cast<std::size_t>(atlasHeight_), 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, atlas_.data(), atlasWidth_, atlasHeight_, 0, 1, nullptr)) {
      throw std::runtime_error("cannot pack the font " + path);
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    const int ok = stbtt_PackFontRange(&pack, file.data(), 0, bake_, static_cast<int>(kFirst),
                                       static_cast<int>(packed.size()), packed.data());
    stbtt_PackEnd(&pack);
    if (ok) break;
    if (atlasWidth_ >= 4096) throw std::runtime_error("the font " + path + " does not fit an atlas");
    atlasWidth_ *= 2;
    atlasHeight_ *= 2;
  }
  // The atlas size is final only here, so texture coordinates cannot be normalised earlier.
  const float w = static_cast<float>(atlasWidth_);
  const float h = static_cast<float>(atlasHeight_);
  glyphs_.reserve(packed.size());
  for (const stbtt_packedchar& p : packed) {
    glyphs_.push_back(Glyph{p.xoff, p.yoff, p.xoff2, p.yoff2, static_cast<float>(p.x0) / w,
                            static_cast<float>(p.y0) / h, static_cast<float>(p.x1) / w,
                            static_cast<float>(p.y1) / h, p.xadvance});
  }
}

const Font::Glyph& Font::glyphFor(std::uint32_t cp) const {
  // Keeps the index inside the table: 'A' (65) is entry 33, while 0x20AC lies above the range and
  // shows a question mark.
  if (cp < kFirst || cp > kLast) cp = '?';
  return glyphs_[cp - kFirst];
}

Vec2 Font::measure(std::string_view text, float pixelSize) const {
  const float s = pixelSize / bake_;
  float width = 0.0f;
  for (std::size_t i = 0; i < text.size();) width += glyphFor(nextCodepoint(text, i)).advance * s;
  return Vec2(width, lineHeight(pixelSize));
}

void Font::layout(std::string_view text, const Vec2& topLeft, float pixelSize,
                  std::vector<GlyphQuad>& out) const {
  out.clear();
  const float s = pixelSize / bake_;
  float penX = topLeft.x;
  const float baseline = topLeft.y + ascent_ * s;
  for (std::size_t i = 0; i < text.size();) {
    const Glyph& g = glyphFor(nextCodepoint(text, i));
    // A space has no area, so it yields no quad but still moves the pen.
    if (g.x1 > g.x0) {
      out.push_back(GlyphQuad{Rect{penX + g.x0 * s, baseline + g.y0 * s, (g.x1 - g.x0) * s,
                                   (g.y1 - g.y0) * s},
                              Rect{g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0}});
    }
    penX += g.advance * s;
  }
}

}  // namespace rs
