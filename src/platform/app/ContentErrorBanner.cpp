/*
 * Holds one message with its expiry time and draws it cut to the canvas width. A new message
 * replaces the old one and restarts the time, and show and draw must be given the same clock.
 */
#include "platform/app/ContentErrorBanner.h"

#include <algorithm>
#include <utility>

#include "platform/render/Canvas.h"

namespace rs {

namespace {

constexpr float kTextPixels = 16.0f;
constexpr float kPadding = 8.0f;
constexpr Color kBackground{0.45f, 0.05f, 0.05f, 0.85f};

}  // namespace

void ContentErrorBanner::show(std::string text, double now) {
  text_ = std::move(text);
  // The room is never negative, so -1 makes the next draw cut the new text.
  fittedWidth_ = -1.0f;
  until_ = now + kShownSeconds;
}

void ContentErrorBanner::draw(Canvas& canvas, double now) {
  if (!shown(now)) return;
  const Vec2 screen = canvas.size();
  const float room = std::max(0.0f, screen.x - 2.0f * kPadding);
  if (fittedWidth_ != room) {
    // Cut once per width, not per frame: the message may be long and the screen narrow.
    fitted_ = text_;
    // Each pass ends one byte shorter: "abcdefgh" becomes "abcd...", then "abc...".
    while (fitted_.size() > 3 && canvas.measureText(fitted_, kTextPixels).x > room) {
      fitted_.resize(fitted_.size() - 4);
      fitted_ += "...";
    }
    fittedWidth_ = room;
  }
  const float height = kTextPixels + 2.0f * kPadding;
  canvas.drawRect(Rect{0.0f, 0.0f, screen.x, height}, kBackground);
  canvas.drawText(fitted_, Rect{kPadding, kPadding, room, kTextPixels}, kTextPixels,
                  Color{1.0f, 1.0f, 1.0f, 1.0f}, TextAlign::Left);
}

}  // namespace rs
