#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

constexpr float kLineSpacing = 1.2f;
constexpr std::string_view kEllipsis = "...";
// Best fit stops searching when the bounds are this close (pixels).
constexpr float kFitPrecision = 0.25f;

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

// Lines that fit in `height`; at least one, so a short box still says something.
int linesThatFit(float height, float lineHeight) {
  return std::max(1, static_cast<int>(std::floor((height + 0.01f) / lineHeight)));
}

}  // namespace

float Label::fittedPixels(Canvas& canvas, const Rect& r, float scale) {
  const float from = fontSize * scale;
  const float least = std::min(from, std::max(1.0f, minFontSize * scale));
  if (fitText_ == text && fitRect_ == r && fitFrom_ == from && fitMin_ == least &&
      fitWrap_ == wordWrap) {
    return fitPixels_;
  }
  auto fits = [&](float pixels) {
    auto measure = [&](std::string_view s) { return canvas.measureText(s, pixels).x; };
    int lines = 0;
    bool narrow = true;
    forEachLine(text, r.width, wordWrap, measure, [&](std::string_view line) {
      ++lines;
      if (measure(line) > r.width + 0.01f) narrow = false;
    });
    return narrow && static_cast<float>(lines) * pixels * kLineSpacing <= r.height + 0.01f;
  };
  float best = from;
  if (!fits(from)) {
    // Wrapping makes the fit step rather than slide with the size; a bisection still finds
    // the largest size that fits wherever the text fits at the smallest.
    float lo = least;
    float hi = from;
    while (hi - lo > kFitPrecision) {
      const float mid = (lo + hi) * 0.5f;
      (fits(mid) ? lo : hi) = mid;
    }
    best = lo;
  }
  fitText_ = text;
  fitRect_ = r;
  fitFrom_ = from;
  fitMin_ = least;
  fitWrap_ = wordWrap;
  fitPixels_ = best;
  return best;
}

void Label::draw(UiDrawContext& context) {
  drawnPixels_ = 0.0f;
  if (text.empty()) return;
  const Color c = drawColor(context);
  if (c.a <= 0.0f) return;
  Canvas& canvas = context.canvas;
  const Rect& r = context.rect;
  const float pixels = bestFit ? fittedPixels(canvas, r, context.scale) : fontSize * context.scale;
  if (pixels <= 0.0f) return;
  drawnPixels_ = pixels;
  auto measure = [&](std::string_view s) { return canvas.measureText(s, pixels).x; };
  const bool bounded = bestFit || ellipsis;

  int lines = 0;
  forEachLine(text, r.width, wordWrap, measure, [&](std::string_view) { ++lines; });
  const float lineHeight = pixels * kLineSpacing;
  const int shown = bounded ? std::min(lines, linesThatFit(r.height, lineHeight)) : lines;
  // One line sits exactly in the middle of the rect; a block is centred as a whole.
  float y = shown == 1 ? r.y : r.y + (r.height - lineHeight * static_cast<float>(shown)) * 0.5f;
  const float boxHeight = shown == 1 ? r.height : lineHeight;
  const float dotsWidth = bounded ? measure(kEllipsis) : 0.0f;
  int index = 0;
  forEachLine(text, r.width, wordWrap, measure, [&](std::string_view line) {
    if (index >= shown) return;
    const bool lastShown = index == shown - 1 && shown < lines;
    ++index;
    const Rect box{r.x, y, r.width, boxHeight};
    y += lineHeight;
    if (context.clipped) {
      const Vec2 mid(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
      if (!context.clip.contains(mid)) return;
    }
    if (bounded && (lastShown || measure(line) > r.width)) {
      // The longest start of the line, in whole characters, that leaves room for the dots.
      std::size_t keep = 0;
      for (std::size_t i = 0; i < line.size();) {
        std::size_t next = i + 1;
        while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) {
          ++next;
        }
        if (measure(line.substr(0, next)) + dotsWidth > r.width) break;
        keep = next;
        i = next;
      }
      cut_.assign(line.substr(0, keep));
      if (dotsWidth <= r.width) cut_.append(kEllipsis);
      if (!cut_.empty()) canvas.drawText(cut_, box, pixels, c, alignment);
      return;
    }
    if (!line.empty()) canvas.drawText(line, box, pixels, c, alignment);
  });
}

}  // namespace rs
