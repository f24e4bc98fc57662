#pragma once
// Steps a horizontal scroll view while one of its arrow buttons is held: a tenth of the
// strip per frame, until the pointer lets go.

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace rs {

class ScrollRect;

class scrolling : public Component {
 public:
  Ref<ScrollRect> srs;  // the scroll view on the same entity
  bool Mdown = false;
  bool Bdown = false;
  bool Bup = false;

  void awake() override;
  void update() override;
  void ButtonDownIsPressed();
  void ButtonUpIsPressed();
};

// An arrow button of that view.
class buttonscroll : public Component, public PointerHandler {
 public:
  Ref<scrolling> srs;
  bool isDownButton = false;

  void onPointerDown(const PointerEvent& e) override;
};

}  // namespace rs
