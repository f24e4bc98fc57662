#pragma once
// Carried by every entity the missile launcher can lock: whether it is locked this frame.

#include "platform/core/Component.h"

namespace rs {

class csGuidedCheck : public Component {
 public:
  bool isLocked = false;
};

}  // namespace rs
