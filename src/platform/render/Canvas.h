#pragma once
// 2D drawing for the GUI pass: the UI toolkit, the HUD and onGui hooks draw through this.
// Coordinates are pixels with the origin at the top left of the screen, y down.
// The GL renderer draws it over the 3D picture; the headless canvas records the calls.

#include <cstdint>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/math/Math.h"

namespace rs {

// A texture known to the renderer; 0 is a plain white texture.
using TextureId = std::uint32_t;

struct Rect {
  float x = 0.0f;  // left
  float y = 0.0f;  // top
  float width = 0.0f;
  float height = 0.0f;

  bool contains(const Vec2& p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class FillMethod : int { Horizontal, Vertical, Radial360 };
enum class TextAlign : int { Left, Center, Right };

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual Vec2 size() const = 0;
  // A textured (or plain, texture 0) rectangle tinted by colour; uv picks part of the texture.
  virtual void drawRect(const Rect& rect, const Color& color, TextureId texture = 0,
                        const Rect& uv = Rect{0.0f, 0.0f, 1.0f, 1.0f}) = 0;
  // Only the filled part: `amount` 0..1, horizontal from the left, vertical from the bottom,
  // radial clockwise from the top.
  virtual void drawFilled(const Rect& rect, const Color& color, TextureId texture,
                          FillMethod method, float amount) = 0;
  // Text in the game's font, `pixelSize` high, aligned within [x, x + width] of `box`,
  // vertically centred in it.
  virtual void drawText(std::string_view text, const Rect& box, float pixelSize,
                        const Color& color, TextAlign align) = 0;
  virtual Vec2 measureText(std::string_view text, float pixelSize) const = 0;
  virtual void drawLine(const Vec2& from, const Vec2& to, float width, const Color& color) = 0;

  // Limits what the following calls draw to `rect` (pixels) until the next setClip or
  // clearClip: scroll views and masks cut text, gauges and lines this way, which cannot be
  // trimmed as rects are. Canvases that draw nothing may ignore it.
  virtual void setClip(const Rect& rect) { (void)rect; }
  virtual void clearClip() {}

  // Textures made in code (sprites, render targets are made by the renderer).
  virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba) = 0;
  virtual void updateTexture(TextureId texture, int width, int height,
                             const std::uint8_t* rgba) = 0;
  virtual void destroyTexture(TextureId texture) = 0;
};

}  // namespace rs
