#pragma once
// What a component implements to hear about pointers (mouse or touches) on its widget.
// The UI system finds the topmost widget under a pointer and calls these on the components of
// the nearest entity, from that widget up, that implements them.

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/render/Canvas.h"

namespace rs {

struct PointerEvent {
  std::int64_t pointerId = 0;  // touch id; the mouse is kMousePointer
  bool mouse = false;
  Vec2 position{0.0f};       // screen pixels, origin top left, y down
  Vec2 pressPosition{0.0f};  // where the pointer went down
  Vec2 delta{0.0f};          // movement since the last event, pixels
  float scale = 1.0f;        // pixels per canvas unit of the widget's canvas
  Rect rect{};               // the receiving widget's rect, screen pixels
  Vec2 wheel{0.0f};          // mouse wheel steps, for onScroll
};

constexpr std::int64_t kMousePointer = -1;

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void onPointerEnter(const PointerEvent& /*e*/) {}
  virtual void onPointerExit(const PointerEvent& /*e*/) {}
  virtual void onPointerDown(const PointerEvent& /*e*/) {}
  virtual void onPointerUp(const PointerEvent& /*e*/) {}
  // Released over the same widget it went down on, without a drag taken by another widget.
  virtual void onPointerClick(const PointerEvent& /*e*/) {}
  // Widgets that follow a held pointer (joystick, slider, scroll view) say so; a drag that
  // starts on a widget that does not takes the nearest ancestor that does.
  virtual bool handlesDrag() const { return false; }
  virtual void onDrag(const PointerEvent& /*e*/) {}
  virtual void onEndDrag(const PointerEvent& /*e*/) {}
  // The mouse wheel over the widget goes to the nearest one, from it up, that scrolls.
  virtual bool handlesScroll() const { return false; }
  virtual void onScroll(const PointerEvent& /*e*/) {}
};

}  // namespace rs
