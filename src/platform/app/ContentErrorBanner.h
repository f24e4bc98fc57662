#pragma once
// A strip across the top of the screen that tells the player a scene could not be loaded,
// for a few seconds; the game goes on in the scene that was up.

#include <string>

namespace rs {

class Canvas;

class ContentErrorBanner {
 public:
  static constexpr double kShownSeconds = 8.0;

  // Shows `text` from `now` (real seconds) for kShownSeconds.
  void show(std::string text, double now);
  bool shown(double now) const { return !text_.empty() && now < until_; }
  const std::string& text() const { return text_; }
  void draw(Canvas& canvas, double now);

 private:
  std::string text_;
  std::string fitted_;  // text_ cut to the width it was last drawn at
  float fittedWidth_ = -1.0f;
  double until_ = 0.0;
};

}  // namespace rs
