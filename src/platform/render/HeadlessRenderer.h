#pragma once
// The renderer of headless runs: no GL, same scene bookkeeping and camera math; render
// textures get canvas ids so the UI can refer to them; the canvas records the GUI pass.

#include "platform/render/HeadlessCanvas.h"
#include "platform/render/Renderer.h"

namespace rs {

class HeadlessRenderer : public Renderer {
 public:
  explicit HeadlessRenderer(Vec2 screen = Vec2(1280.0f, 720.0f));

  void setScreenSize(const Vec2& size);
  Vec2 screenSize() const override { return screen_; }
  Canvas& canvas() override { return canvas_; }
  HeadlessCanvas& recordingCanvas() { return canvas_; }
  void render(World& world) override;
  void beginGui() override { canvas_.beginPass(); }
  bool headless() const override { return true; }
  long framesRendered() const { return frames_; }

 private:
  Vec2 screen_;
  HeadlessCanvas canvas_;
  long frames_ = 0;
};

}  // namespace rs
