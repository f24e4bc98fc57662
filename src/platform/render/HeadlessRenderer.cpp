/*
 * Draws no pixels: `render` gives a camera's target texture a canvas id while it still has none
 * (0), then counts the frame. The screen size is kept both here and in the canvas, so
 * `setScreenSize` updates the two together.
 */
#include "platform/render/HeadlessRenderer.h"

#include "platform/render/Camera.h"

namespace rs {

HeadlessRenderer::HeadlessRenderer(Vec2 screen) : screen_(screen), canvas_(screen) {}

void HeadlessRenderer::setScreenSize(const Vec2& size) {
  screen_ = size;
  canvas_.setSize(size);
}

void HeadlessRenderer::render(World&) {
  for (Camera* camera : cameras()) {
    if (camera->targetTexture && camera->targetTexture->texture() == 0) {
      camera->targetTexture->setTexture(canvas_.createTexture(camera->targetTexture->width,
                                                              camera->targetTexture->height, nullptr));
    }
  }
  ++frames_;
}

}  // namespace rs
