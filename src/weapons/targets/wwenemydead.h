#pragma once

#include "platform/core/Component.h"

namespace rs {

// On a falling aircraft wreck: the nose drops toward 60 degrees while it dives on.
class wwenemydead : public Component {
 public:
  float b = 0.0f;  // pitch, degrees
  float c = 0.0f;

  void update() override;
};

}  // namespace rs
