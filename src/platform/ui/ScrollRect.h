#pragma once
// A horizontal scroll view: its own rect is the viewport, `content` the wider strip inside.
// 0 shows the content's left end, 1 its right end; dragging moves it. Content outside the
// viewport is clipped.

#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace rs {

class ScrollRect : public Component, public PointerHandler {
 public:
  float horizontalNormalizedPosition = 0.0f;
  Ref<RectTransform> content;
  bool horizontal = true;

  // Pixels of content that do not fit in the viewport, as of the last layout.
  float hiddenWidth() const { return hiddenWidth_; }

  // Pixels one wheel step moves the content.
  float wheelStep = 60.0f;

  bool handlesDrag() const override { return horizontal; }
  void onDrag(const PointerEvent& e) override;
  bool handlesScroll() const override { return horizontal; }
  void onScroll(const PointerEvent& e) override;

 private:
  friend class UiSystem;
  float hiddenWidth_ = 0.0f;
};

}  // namespace rs
