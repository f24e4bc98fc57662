/*
 * Queues coloured, textured triangles on the CPU and sends them to GL in batches, for rectangles,
 * partial fills, text and lines. A batch shares one texture and one scissor box, so use() flushes
 * when the texture changes or the buffer is nearly full, and the clip methods flush before the box
 * moves. Texture ids index a table whose slot 0 is a white texel, which lets plain shapes run
 * through the textured shader. begin() sets the GL state the batches rely on, and end() sends what
 * is left.
 */
#include "platform/render/gl/GlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlShaders.h"

namespace rs {
namespace {

// Six vertices make a quad, so a batch holds 4096 quads or 24576 vertices. The GL buffer gets this
// fixed size once, and no flush may carry more.
constexpr std::size_t kBatchVertices = std::size_t{6} * 4096;

GLuint makeTexture(int width, int height, const std::uint8_t* rgba) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Only level 0 is uploaded, so the filter must not ask for mipmaps; with GL's default minifying
  // filter the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return name;
}

}  // namespace

GlCanvas::GlCanvas(const std::string& fontPath)
    : program_("canvas", shaders::kCanvasVertex, shaders::kCanvasFragment) {
  // The font first: a missing font file throws before any GL object exists to leak.
  font_ = std::make_unique<Font>(fontPath);
  screenUniform_ = program_.uniform("uScreen");
  program_.use();
  // The sampler reads unit 0, the one flush() activates. The value stays with the program, so it
  // is set once.
  glUniform1i(program_.uniform("uTexture"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kBatchVertices * sizeof(Vert)), nullptr,
               GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vert));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vert, x)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vert, u)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vert, color)));
  glBindVertexArray(0);
  vertices_.reserve(kBatchVertices);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  // White must take slot 0 before any other texture is made, because use() falls back to that
  // index.
  textures_.push_back(Texture{makeTexture(1, 1, white), true, false});

  // The atlas is coverage only: white glyphs whose alpha is the coverage, tinted by colour.
  std::vector<std::uint8_t> rgba(font_->atlas().size() * 4);
  for (std::size_t i = 0; i < font_->atlas().size(); ++i) {
    rgba[i * 4 + 0] = 255;
    rgba[i * 4 + 1] = 255;
    rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = font_->atlas()[i];
  }
  // drawing_ is still false, so nothing is flushed, and the atlas lands in slot 1.
  fontTexture_ = createTexture(font_->atlasWidth(), font_->atlasHeight(), rgba.data());
  glyphs_.reserve(256);
  fill_.reserve(64);
}

GlCanvas::~GlCanvas() {
  // Adopted render targets are not owned and stay with whoever made them.
  for (const Texture& t : textures_) {
    if (t.owned && t.name) glDeleteTextures(1, &t.name);
  }
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlCanvas::begin() {
  drawing_ = true;
  vertices_.clear();
  current_ = 0;
  glDisable(GL_DEPTH_TEST);
  // end() leaves depth writes off; the 3D pass turns them on again before it clears.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniform2f(screenUniform_, size_.x, size_.y);
  clipped_ = false;
  glDisable(GL_SCISSOR_TEST);
}

void GlCanvas::end() {
  // The last batch must go out while its scissor box is still in force.
  flush();
  drawing_ = false;
  clipped_ = false;
  glDisable(GL_SCISSOR_TEST);
}

void GlCanvas::setClip(const Rect& rect) {
  // Whole pixels that cover the rect; GL counts rows from the bottom.
  const float left = std::floor(rect.x);
  const float top = std::floor(rect.y);
  const float right = std::ceil(rect.x + rect.width);
  const float bottom = std::ceil(rect.y + rect.height);
  // On a canvas 720 high, a rect at y 10.5 with height 20 covers rows 10 to 31, so its box starts
  // at 720 - 31 = 689 and is 21 high. Negative sizes are clamped to 0 because glScissor rejects
  // them.
  const GLint box[4] = {static_cast<GLint>(left), static_cast<GLint>(size_.y - bottom),
                        static_cast<GLint>(std::max(0.0f, right - left)),
                        static_cast<GLint>(std::max(0.0f, bottom - top))};
  if (clipped_ && std::equal(box, box + 4, scissor_)) return;
  // Queued vertices belong to the old box and must be drawn before it changes.
  flush();
  std::copy(box, box + 4, scissor_);
  clipped_ = true;
  glEnable(GL_SCISSOR_TEST);
  glScissor(box[0], box[1], box[2], box[3]);
}

void GlCanvas::clearClip() {
  if (!clipped_) return;
  flush();
  clipped_ = false;
  glDisable(GL_SCISSOR_TEST);
}

void GlCanvas::flush() {
  if (vertices_.empty()) return;
  program_.use();
  glUniform2f(screenUniform_, size_.x, size_.y);
  glActiveTexture(GL_TEXTURE0);
  const Texture& t = current_ < textures_.size() ? textures_[current_] : textures_[0];
  // A freed slot has name 0 and is drawn white.
  glBindTexture(GL_TEXTURE_2D, t.name ? t.name : textures_[0].name);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vert)),
                  vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

// Makes the texture current and leaves room for six vertices, so a caller may push one quad
// without checking again. At 24570 queued vertices a quad still fits exactly; at 24576 the batch
// is flushed first.
void GlCanvas::use(TextureId texture) {
  if (texture >= textures_.size() || textures_[texture].name == 0) texture = 0;
  if (texture != current_) {
    flush();
    current_ = texture;
  }
  if (vertices_.size() + 6 > kBatchVertices) flush();
}

void GlCanvas::push(float x, float y, float u, float v, const std::uint8_t color[4]) {
  Vert vert{x, y, u, v, {color[0], color[1], color[2], color[3]}};
  vertices_.push_back(vert);
}

// Looks at current_, so use() must run first. For a flipped texture the full rect (0, 0, 1, 1)
// becomes (0, 1, 1, -1), and v runs from 1 at the top to 0 at the bottom.
Rect GlCanvas::mappedUv(const Rect& uv) const {
  if (current_ < textures_.size() && textures_[current_].flipped) {
    return Rect{uv.x, 1.0f - uv.y, uv.width, -uv.height};
  }
  return uv;
}

void GlCanvas::drawRect(const Rect& rect, const Color& color, TextureId texture, const Rect& uvIn) {
  use(texture);
  const Rect uv = mappedUv(uvIn);
  std::uint8_t c[4];
  packColor(color, c);
  const float x0 = rect.x;
  const float y0 = rect.y;
  const float x1 = rect.x + rect.width;
  const float y1 = rect.y + rect.height;
  const float u0 = uv.x;
  const float v0 = uv.y;
  const float u1 = uv.x + uv.width;
  const float v1 = uv.y + uv.height;
  push(x0, y0, u0, v0, c);
  push(x1, y0, u1, v0, c);
  push(x1, y1, u1, v1, c);
  push(x0, y0, u0, v0, c);
  push(x1, y1, u1, v1, c);
  push(x0, y1, u0, v1, c);
}

void GlCanvas::drawFilled(const Rect& rect, const Color& color, TextureId texture,
                          FillMethod method, float amount) {
  use(texture);
  fill_.clear();
  appendFillTriangles(rect, mappedUv(Rect{0.0f, 0.0f, 1.0f, 1.0f}), method, amount, fill_);
  std::uint8_t c[4];
  packColor(color, c);
  for (std::size_t i = 0; i < fill_.size(); i += 3) {
    // The number of triangles varies with the fill, so room is checked for each one. A flush in
    // mid-shape keeps current_, and the rest continues with the same texture.
    if (vertices_.size() + 3 > kBatchVertices) flush();
    for (std::size_t k = 0; k < 3; ++k) {
      push(fill_[i + k].position.x, fill_[i + k].position.y, fill_[i + k].uv.x, fill_[i + k].uv.y, c);
    }
  }
}

void GlCanvas::drawText(std::string_view text, const Rect& box, float pixelSize,
                        const Color& color, TextAlign align) {
  if (text.empty() || pixelSize <= 0.0f) return;
  const Vec2 size = font_->measure(text, pixelSize);
  float x = box.x;
  // Text 40 wide in a box 100 wide starts 30 in when centred and 60 in when right-aligned; other
  // alignments start at the box's left edge.
  if (align == TextAlign::Center) x = box.x + (box.width - size.x) * 0.5f;
  if (align == TextAlign::Right) x = box.x + box.width - size.x;
  const float y = box.y + (box.height - size.y) * 0.5f;
  font_->layout(text, Vec2(std::round(x), std::round(y)), pixelSize, glyphs_);
  for (const GlyphQuad& g : glyphs_) drawRect(g.screen, color, fontTexture_, g.uv);
}

Vec2 GlCanvas::measureText(std::string_view text, float pixelSize) const {
  return font_->measure(text, pixelSize);
}

void GlCanvas::drawLine(const Vec2& from, const Vec2& to, float width, const Color& color) {
  use(0);
  const Vec2 d = to - from;
  const float len = glm::length(d);
  // Stops a line without length before the division by len.
  if (len <= 0.0f) return;
  // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2, n is (0, 1)
  // and the corners are (0, 1), (10, 1), (10, -1) and (0, -1).
  const Vec2 n = Vec2(-d.y, d.x) / len * (width * 0.5f);
  std::uint8_t c[4];
  packColor(color, c);
  const Vec2 a = from + n;
  const Vec2 b = to + n;
  const Vec2 e = to - n;
  const Vec2 f = from - n;
  push(a.x, a.y, 0.5f, 0.5f, c);
  push(b.x, b.y, 0.5f, 0.5f, c);
  push(e.x, e.y, 0.5f, 0.5f, c);
  push(a.x, a.y, 0.5f, 0.5f, c);
  push(e.x, e.y, 0.5f, 0.5f, c);
  push(f.x, f.y, 0.5f, 0.5f, c);
}

TextureId GlCanvas::createTexture(int width, int height, const std::uint8_t* rgba) {
  if (drawing_) flush();
  const GLuint name = makeTexture(std::max(1, width), std::max(1, height), rgba);
  // Freed slots are reused, so an id must not be kept after destroyTexture(): it may come to mean
  // another texture.
  for (std::size_t i = 1; i < textures_.size(); ++i) {
    if (textures_[i].name == 0) {
      textures_[i] = Texture{name, true, false};
      return static_cast<TextureId>(i);
    }
  }
  textures_.push_back(Texture{name, true, false});
  return static_cast<TextureId>(textures_.size() - 1);
}

TextureId GlCanvas::adoptRenderTarget(GLuint texture) {
  textures_.push_back(Texture{texture, false, true});
  return static_cast<TextureId>(textures_.size() - 1);
}

void GlCanvas::updateTexture(TextureId texture, int width, int height, const std::uint8_t* rgba) {
  // Freed slots are not owned either, so a stale id is ignored here until its slot is reused.
  if (texture == 0 || texture >= textures_.size() || !textures_[texture].owned) return;
  // Quads already queued with this texture must still show the old picture.
  if (drawing_) flush();
  glBindTexture(GL_TEXTURE_2D, textures_[texture].name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlCanvas::destroyTexture(TextureId texture) {
  if (texture == 0 || texture == fontTexture_ || texture >= textures_.size()) return;
  if (drawing_) flush();
  Texture& t = textures_[texture];
  if (t.owned && t.name) glDeleteTextures(1, &t.name);
  // The cleared name marks the slot as free for createTexture().
  t = Texture{};
}

}  // namespace rs
