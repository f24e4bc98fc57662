#pragma once
// The main menu's canvas holder as the screens over it see it. `MainUI` derives from this
// class, so its current instance is the one here.

#include "platform/core/Component.h"

namespace rs {

class MenuCanvas : public Component {
 public:
  static inline Ref<MenuCanvas> instance;

  virtual void mainoff() = 0;              // hide the main menu under a screen
  virtual void mainon() = 0;               // show it again, and run the first-start gate
  virtual void Rewardvideocallback() = 0;  // spawn the rewarded-video reward panel
};

}  // namespace rs
