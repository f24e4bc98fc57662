#pragma once
// A line or block of text in the game's font. Lines break at '\n' and, with wrapping on, at
// spaces to fit the width. With `bestFit` the font shrinks (down to `minFontSize`) until the
// text fits its rect; with `bestFit` or `ellipsis` the text never leaves its rect: lines that
// do not fit are dropped and the last shown line, like any line too wide, ends in "...".

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace rs {

class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 24.0f;  // canvas units
  TextAlign alignment = TextAlign::Center;
  bool wordWrap = true;
  bool bestFit = false;
  float minFontSize = 10.0f;  // canvas units
  bool ellipsis = false;

  Label() { raycastTarget = false; }
  void draw(UiDrawContext& context) override;

  // The font size in pixels the last draw used (after best fit).
  float drawnPixelSize() const { return drawnPixels_; }

 private:
  float fittedPixels(Canvas& canvas, const Rect& r, float scale);

  // Best fit is searched again only when the text, its rect or its sizes change.
  std::string fitText_;
  Rect fitRect_{};
  float fitFrom_ = 0.0f;
  float fitMin_ = 0.0f;
  bool fitWrap_ = false;
  float fitPixels_ = 0.0f;
  float drawnPixels_ = 0.0f;
  std::string cut_;  // a shortened line with its "...", reused from draw to draw
};

}  // namespace rs
