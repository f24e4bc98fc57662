#include "platform/ui/Label.h"

#include <string_view>

namespace rs {
namespace {

constexpr float kLineSpacing = 1.2f;

// Calls `emit` for each line of `text`: breaks at '\n', and at spaces where a line would
// be wider than `width` (a single word wider than that gets a line of its own).
template <class Measure, class Emit>
void forEachLine(std::string_view text, float width, bool wrap, Measure measure, Emit emit) {
  while (true) {
    const std::size_t nl = text.find('\n');
    std::string_view para = text.substr(0, nl);
    while (wrap && !para.empty() && measure(para) > width) {
      std::size_t cut = std::string_view::npos;
      for (std::size_t sp = para.find(' '); sp != std::string_view::npos;
           sp = para.find(' ', sp + 1)) {
        if (measure(para.substr(0, sp)) > width) break;
        cut = sp;
      }
      if (cut == std::string_view::npos) {
        cut = para.find(' ');
        if (cut == std::string_view::npos) break;
      }
      emit(para.substr(0, cut));
      para = para.substr(cut + 1);
    }
    emit(para);
    if (nl == std::string_view::npos) return;
    text = text.substr(nl + 1);
  }
}

}  // namespace

void Label::draw(UiDrawContext& context) {
  if (text.empty()) return;
  const Color c = drawColor();
  if (c.a <= 0.0f) return;
  Canvas& canvas = context.canvas;
  const float pixels = fontSize * context.scale;
  if (pixels <= 0.0f) return;
  const Rect& r = context.rect;
  auto measure = [&](std::string_view s) { return canvas.measureText(s, pixels).x; };

  int lines = 0;
  forEachLine(text, r.width, wordWrap, measure, [&](std::string_view) { ++lines; });
  const float lineHeight = pixels * kLineSpacing;
  // One line sits exactly in the middle of the rect; a block is centred as a whole.
  float y = lines == 1 ? r.y : r.y + (r.height - lineHeight * static_cast<float>(lines)) * 0.5f;
  const float boxHeight = lines == 1 ? r.height : lineHeight;
  forEachLine(text, r.width, wordWrap, measure, [&](std::string_view line) {
    const Rect box{r.x, y, r.width, boxHeight};
    y += lineHeight;
    if (context.clipped) {
      const Vec2 mid(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
      if (!context.clip.contains(mid)) return;
    }
    if (!line.empty()) canvas.drawText(line, box, pixels, c, alignment);
  });
}

}  // namespace rs
