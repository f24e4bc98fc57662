#pragma once
// Opens a scene on top of the current one and closes it again (also with the back key).
// Closing closes the scene this loader opened, whichever that was.

#include "platform/core/Component.h"

namespace rs {

class LAD : public Component {
 public:
  Ref<Entity> aa;  // hidden while the overlay is open

  void update() override;
  void LoadAddOnClick(int level);
  void UnLoad();

  // The scene index of the open overlay, or kNoOverlay.
  int openOverlay() const { return opened_; }
  static constexpr int kNoOverlay = -1;

 private:
  int opened_ = kNoOverlay;
};

}  // namespace rs
