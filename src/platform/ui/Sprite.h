#pragma once
// A picture for images: RGBA pixels made in code (rounded panels, circles, arrows, the
// crosshair, gauges), uploaded as a texture the first time a canvas draws it. Pictures are
// white with shaped alpha so that an image's colour tints them.
//
// Content files describe one by shape and size; code can also fill `pixels` itself.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/math/Math.h"
#include "platform/render/Canvas.h"

namespace rs {

enum class SpriteShape : int {
  Pixels,        // `pixels` as given
  Rectangle,     // plain white
  RoundedPanel,  // rounded corners of `cornerRadius`
  Circle,
  Ring,  // circle outline `thickness` wide
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight,
  Crosshair,
  Gauge,  // rounded bar outline, for fill gauges' frames
};

class Sprite : public Asset {
 public:
  SpriteShape shape = SpriteShape::RoundedPanel;
  int width = 64;
  int height = 64;
  float cornerRadius = 12.0f;  // RoundedPanel, Gauge
  float thickness = 4.0f;      // Ring, Crosshair, Gauge
  // Nine-slice borders in pixels (left, bottom, right, top): the corners keep their size
  // when the image is stretched. Zero draws the picture stretched whole.
  Vec4 border{0.0f};
  std::vector<std::uint8_t> pixels;  // width * height * 4, rows top to bottom

  Sprite() = default;
  Sprite(SpriteShape s, int w, int h);

  // Makes `pixels` from the shape (no-op for Pixels). A rounded panel or gauge without
  // borders gets borders of its corner radius, so it stretches without blurring the corners.
  void generate();
  // The texture on `canvas`, created on first use. Changing the pixels afterwards needs
  // markDirty() so the next draw uploads them.
  TextureId textureFor(Canvas& canvas);
  void markDirty() { dirty_ = true; }

 private:
  Canvas* canvas_ = nullptr;  // the canvas `texture_` belongs to
  TextureId texture_ = 0;
  bool dirty_ = true;
};

// A generated picture; share the pointer among images that use the same one.
std::shared_ptr<Sprite> makeSprite(SpriteShape shape, int width, int height);

}  // namespace rs
