#pragma once
// A line or block of text in the game's font. Lines break at '\n' and, with wrapping on, at
// spaces to fit the width.

#include <string>

#include "platform/ui/Graphic.h"

namespace rs {

class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 24.0f;  // canvas units
  TextAlign alignment = TextAlign::Center;
  bool wordWrap = true;

  Label() { raycastTarget = false; }
  void draw(UiDrawContext& context) override;
};

}  // namespace rs
