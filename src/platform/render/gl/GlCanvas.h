#pragma once
// The GL canvas of the GUI pass: quads batched per texture into one vertex buffer, text from
// the font atlas. Everything drawn between begin() and end() lands over the 3D picture.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/Font.h"
#include "platform/render/gl/GlProgram.h"

namespace rs {

class GlCanvas : public Canvas {
 public:
  explicit GlCanvas(const std::string& fontPath);
  ~GlCanvas() override;
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;

  void setSize(const Vec2& size) { size_ = size; }
  void begin();
  void end();

  // A texture the renderer made (a camera's picture); its rows are bottom-up, so the canvas
  // flips it when drawing.
  TextureId adoptRenderTarget(GLuint texture);

  Vec2 size() const override { return size_; }
  void drawRect(const Rect& rect, const Color& color, TextureId texture, const Rect& uv) override;
  void drawFilled(const Rect& rect, const Color& color, TextureId texture, FillMethod method,
                  float amount) override;
  void drawText(std::string_view text, const Rect& box, float pixelSize, const Color& color,
                TextAlign align) override;
  Vec2 measureText(std::string_view text, float pixelSize) const override;
  void drawLine(const Vec2& from, const Vec2& to, float width, const Color& color) override;
  void setClip(const Rect& rect) override;
  void clearClip() override;
  TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
  void updateTexture(TextureId texture, int width, int height, const std::uint8_t* rgba) override;
  void destroyTexture(TextureId texture) override;

 private:
  struct Vert {
    float x, y, u, v;
    std::uint8_t color[4];
  };
  struct Texture {
    GLuint name = 0;
    bool owned = false;
    bool flipped = false;
  };

  void use(TextureId texture);
  void push(float x, float y, float u, float v, const std::uint8_t color[4]);
  void flush();
  Rect mappedUv(const Rect& uv) const;

  Vec2 size_{1280.0f, 720.0f};
  GlProgram program_;
  GLint screenUniform_ = -1;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  std::vector<Vert> vertices_;
  std::vector<Texture> textures_;  // index = TextureId; 0 is white
  TextureId current_ = 0;
  TextureId fontTexture_ = 0;
  std::unique_ptr<Font> font_;
  std::vector<GlyphQuad> glyphs_;
  std::vector<FillVertex> fill_;
  bool drawing_ = false;
  // The scissor box in force (GL pixels, origin bottom left); batches break where it changes.
  bool clipped_ = false;
  GLint scissor_[4] = {0, 0, 0, 0};
};

}  // namespace rs
