#pragma once
// A gate that stands open while anything is inside its trigger.

#include "platform/core/Component.h"
#include "platform/render/Animator.h"

namespace rs {

class tollgate : public Component {
 public:
  Ref<Animator> Gate;  // its integer "G": 1 open, 0 shut

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace rs
