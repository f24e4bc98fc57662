#pragma once
// A canvas that draws nothing and records every call of the current GUI pass, so tests and
// bots can see what the HUD showed. Text is measured with the game's font when it is there.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/Font.h"

namespace rs {

struct CanvasCall {
  enum class Kind : std::uint8_t { Rect, Filled, Text, Line };
  Kind kind = Kind::Rect;
  Rect rect;
  Color color;
  TextureId texture = 0;
  FillMethod fillMethod = FillMethod::Horizontal;
  float amount = 1.0f;
  std::string text;
  float pixelSize = 0.0f;
  TextAlign align = TextAlign::Left;
  Vec2 from{0.0f};
  Vec2 to{0.0f};
  // The clip in force when the call was made.
  bool clipped = false;
  Rect clip{};
};

class HeadlessCanvas : public Canvas {
 public:
  explicit HeadlessCanvas(Vec2 size = Vec2(1280.0f, 720.0f), const std::string& fontPath = kDefaultFontPath);

  void setSize(const Vec2& size) { size_ = size; }
  // Forgets the calls of the previous pass.
  void beginPass();
  const std::vector<CanvasCall>& calls() const { return calls_; }
  // True when some text call of this pass contains `fragment`.
  bool showsText(std::string_view fragment) const;

  Vec2 size() const override { return size_; }
  void drawRect(const Rect& rect, const Color& color, TextureId texture, const Rect& uv) override;
  void drawFilled(const Rect& rect, const Color& color, TextureId texture, FillMethod method,
                  float amount) override;
  void drawText(std::string_view text, const Rect& box, float pixelSize, const Color& color,
                TextAlign align) override;
  Vec2 measureText(std::string_view text, float pixelSize) const override;
  void drawLine(const Vec2& from, const Vec2& to, float width, const Color& color) override;
  void setClip(const Rect& rect) override;
  void clearClip() override { clipped_ = false; }
  TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
  void updateTexture(TextureId texture, int width, int height, const std::uint8_t* rgba) override;
  void destroyTexture(TextureId texture) override;

 private:
  Vec2 size_;
  std::unique_ptr<Font> font_;
  std::vector<CanvasCall> calls_;
  bool clipped_ = false;
  Rect clip_{};
  CanvasCall& record(CanvasCall::Kind kind);
  // Text buffers of earlier passes, reused so that recording a steady HUD does not allocate.
  std::vector<std::string> spareTexts_;
  TextureId nextTexture_ = 1;
};

}  // namespace rs
