#pragma once
// The base of widgets that draw: a colour, and whether pointers hit them.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Canvas.h"

namespace rs {

// What a graphic draws into this frame.
struct UiDrawContext {
  Canvas& canvas;
  Rect rect;  // the widget's rect, screen pixels
  Rect clip;  // parts outside are not drawn (scroll views)
  bool clipped = false;
  float scale = 1.0f;  // pixels per canvas unit
  float alpha = 1.0f;  // fades everything the widget draws (the content of a disabled button)
};

class Graphic : public Component {
 public:
  Color color = colors::white;
  bool raycastTarget = true;

  virtual void draw(UiDrawContext& context) = 0;

  // The colour a selectable (button, toggle) multiplies in for its state.
  void setTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  Color drawColor() const;
  // The colour to draw with in this context (the context's fade applied).
  Color drawColor(const UiDrawContext& context) const;

 private:
  Color tint_ = colors::white;
};

// Draws part of a rect inside `clip`, trimming the texture coordinates to match.
void drawClippedRect(UiDrawContext& context, const Rect& rect, const Color& color,
                     TextureId texture, const Rect& uv);

}  // namespace rs
