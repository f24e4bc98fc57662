/*
 * Stores draw calls as plain records instead of painting them, so a finished pass can be
 * inspected. `beginPass` starts an empty list, the draw methods append through `record`, which
 * stamps the clip in force, and `calls` or `showsText` read the result until the next pass begins.
 * Text is measured by the loaded font, or by a fixed advance when loading failed.
 */
#include "platform/render/HeadlessCanvas.h"

#include <stdexcept>

namespace rs {

HeadlessCanvas::HeadlessCanvas(Vec2 size, const std::string& fontPath) : size_(size) {
  try {
    font_ = std::make_unique<Font>(fontPath);
  } catch (const std::runtime_error&) {
    // Without the font file text is measured by a fixed advance; nothing is drawn anyway.
  }
}

// The strings are moved out before the list is cleared, since clearing would destroy them with
// their buffers. A clip left set by the last pass is dropped too.
void HeadlessCanvas::beginPass() {
  for (CanvasCall& c : calls_) {
    if (c.kind == CanvasCall::Kind::Text) spareTexts_.push_back(std::move(c.text));
  }
  calls_.clear();
  clipped_ = false;
}

void HeadlessCanvas::setClip(const Rect& rect) {
  clipped_ = true;
  clip_ = rect;
}

// The reference holds only until the next call is recorded, as the list may then reallocate.
CanvasCall& HeadlessCanvas::record(CanvasCall::Kind kind) {
  CanvasCall& c = calls_.emplace_back();
  c.kind = kind;
  c.clipped = clipped_;
  c.clip = clip_;
  return c;
}

bool HeadlessCanvas::showsText(std::string_view fragment) const {
  for (const CanvasCall& c : calls_) {
    if (c.kind == CanvasCall::Kind::Text && c.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void HeadlessCanvas::drawRect(const Rect& rect, const Color& color, TextureId texture, const Rect&) {
  CanvasCall& c = record(CanvasCall::Kind::Rect);
  c.rect = rect;
  c.color = color;
  c.texture = texture;
}

void HeadlessCanvas::drawFilled(const Rect& rect, const Color& color, TextureId texture,
                                FillMethod method, float amount) {
  CanvasCall& c = record(CanvasCall::Kind::Filled);
  c.rect = rect;
  c.color = color;
  c.texture = texture;
  c.fillMethod = method;
  c.amount = amount;
}

void HeadlessCanvas::drawText(std::string_view text, const Rect& box, float pixelSize,
                              const Color& color, TextAlign align) {
  CanvasCall& c = record(CanvasCall::Kind::Text);
  c.rect = box;
  c.color = color;
  if (!spareTexts_.empty()) {
    c.text = std::move(spareTexts_.back());
    spareTexts_.pop_back();
  }
  // Overwrites the old contents but can reuse the capacity of a spare buffer.
  c.text.assign(text);
  c.pixelSize = pixelSize;
  c.align = align;
}

Vec2 HeadlessCanvas::measureText(std::string_view text, float pixelSize) const {
  if (font_) return font_->measure(text, pixelSize);
  // Counts code points, not bytes: four of them at size 20 measure 44 by 24.
  std::size_t glyphs = 0;
  for (std::size_t i = 0; i < text.size();) {
    nextCodepoint(text, i);
    ++glyphs;
  }
  return Vec2(static_cast<float>(glyphs) * pixelSize * 0.55f, pixelSize * 1.2f);
}

void HeadlessCanvas::drawLine(const Vec2& from, const Vec2& to, float width, const Color& color) {
  CanvasCall& c = record(CanvasCall::Kind::Line);
  c.from = from;
  c.to = to;
  c.amount = width;
  c.color = color;
}

// Ids start at 1, because the headless renderer reads 0 as no texture yet.
TextureId HeadlessCanvas::createTexture(int, int, const std::uint8_t*) { return nextTexture_++; }
void HeadlessCanvas::updateTexture(TextureId, int, int, const std::uint8_t*) {}
void HeadlessCanvas::destroyTexture(TextureId) {}

}  // namespace rs
