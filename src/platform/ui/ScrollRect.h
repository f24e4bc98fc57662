#pragma once
// A scroll view: its own rect is the viewport, `content` the larger strip inside. Horizontally
// 0 shows the content's left end and 1 its right end; vertically 1 shows its top and 0 its
// bottom. Dragging (past a small threshold, so a tap still clicks a button inside) and the
// mouse wheel move it, and keyboard or pad focus brings the focused child into view. Content
// outside the viewport is clipped.

#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace rs {

class ScrollRect : public Component, public PointerHandler {
 public:
  float horizontalNormalizedPosition = 0.0f;
  float verticalNormalizedPosition = 1.0f;
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = false;

  // Pixels of content that do not fit in the viewport, as of the last layout.
  float hiddenWidth() const { return hiddenWidth_; }
  float hiddenHeight() const { return hiddenHeight_; }

  // Canvas units one wheel step moves the content.
  float wheelStep = 60.0f;

  // Scrolls the least that brings `item` (screen pixels) inside `viewport`, as laid out last.
  void reveal(const Rect& item, const Rect& viewport);

  bool handlesDrag() const override { return horizontal || vertical; }
  void onDrag(const PointerEvent& e) override;
  bool handlesScroll() const override { return horizontal || vertical; }
  void onScroll(const PointerEvent& e) override;

 private:
  friend class UiSystem;
  float hiddenWidth_ = 0.0f;
  float hiddenHeight_ = 0.0f;
};

}  // namespace rs
