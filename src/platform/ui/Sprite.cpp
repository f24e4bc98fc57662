/*
 * Paints the pixels when they are first needed and keeps one texture for the canvas last asked,
 * creating, refreshing or reusing it as required.
 */
#include "platform/ui/Sprite.h"

#include "platform/ui/SpriteShapes.h"

namespace rs {

Sprite::Sprite(SpriteShape s, int w, int h) : shape(s), width(w), height(h) {}

void Sprite::generate() {
  if (shape == SpriteShape::Pixels) return;
  pixels = paintShape(shape, width, height, cornerRadius, thickness);
  const bool stretchable = shape == SpriteShape::RoundedPanel || shape == SpriteShape::Gauge;
  // One pixel more than the radius, so a radius of 12 gives borders of 13 that hold the whole
  // curve. Borders already set are kept.
  if (stretchable && border == Vec4(0.0f)) border = Vec4(cornerRadius + 1.0f);
  dirty_ = true;
}

TextureId Sprite::textureFor(Canvas& canvas) {
  const std::size_t expected = width > 0 && height > 0 ? static_cast<std::size_t>(width) *
                                                             static_cast<std::size_t>(height) * 4
                                                       : 0;
  if (pixels.empty()) generate();
  // The canvas gets only a pointer and the size, so a buffer of another length must not reach it.
  if (expected == 0 || pixels.size() != expected) return 0;  // nothing sound to upload
  if (canvas_ != &canvas || texture_ == 0) {
    canvas_ = &canvas;
    texture_ = canvas.createTexture(width, height, pixels.data());
    dirty_ = false;
  } else if (dirty_) {
    canvas.updateTexture(texture_, width, height, pixels.data());
    dirty_ = false;
  }
  return texture_;
}

std::shared_ptr<Sprite> makeSprite(SpriteShape shape, int width, int height) {
  auto sprite = std::make_shared<Sprite>(shape, width, height);
  sprite->generate();
  return sprite;
}

}  // namespace rs
