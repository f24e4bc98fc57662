/*
 * Steps the horizontal position of a scroll view frame by frame while a direction flag is up. A
 * press reaches buttonscroll, which raises the flag through the scrolling it refers to;
 * scrolling::update then moves the view until the frame that reports the primary button released.
 */
#include "frontend/menu/scrolling.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"

namespace rs {

namespace {
constexpr float kStep = 0.1f;
constexpr int kPrimaryButton = 0;
}  // namespace

void scrolling::awake() {
  if (!srs) srs = getComponent<ScrollRect>();
}

void scrolling::update() {
  if (!Bdown && !Bup) return;
  const Input* input = services().input;
  const bool released = input && input->getMouseButtonUp(kPrimaryButton);
  ScrollRect* view = srs.get();
  // Down is tested first, so while both flags are up the view moves toward 1.
  if (Bdown) {
    if (released) {
      Mdown = false;
      Bdown = false;
    } else if (view) {
      // Clamped at the end of the strip: 0.95 plus a step gives 1.0, not 1.05.
      view->horizontalNormalizedPosition =
          std::min(1.0f, view->horizontalNormalizedPosition + kStep);
    }
  } else {
    if (released) {
      Mdown = false;
      Bup = false;
    } else if (view) {
      view->horizontalNormalizedPosition =
          std::max(0.0f, view->horizontalNormalizedPosition - kStep);
    }
  }
}

void scrolling::ButtonDownIsPressed() {
  Mdown = true;
  Bdown = true;
}

void scrolling::ButtonUpIsPressed() {
  Mdown = true;
  Bup = true;
}

void buttonscroll::onPointerDown(const PointerEvent&) {
  scrolling* view = srs.get();
  if (!view) return;
  if (isDownButton) {
    view->ButtonDownIsPressed();
  } else {
    view->ButtonUpIsPressed();
  }
}

}  // namespace rs
