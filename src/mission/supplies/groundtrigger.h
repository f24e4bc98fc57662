#pragma once
// A patch of ground that notes whether something stands on it. Nothing reads it yet; it is
// there for scene scripts.

#include "platform/core/Component.h"

namespace rs {

class groundtrigger : public Component {
 public:
  static inline bool triggered = false;

  void onTriggerEnter(Collider& /*other*/) override { triggered = true; }
  void onTriggerExit(Collider& /*other*/) override { triggered = false; }
};

}  // namespace rs
