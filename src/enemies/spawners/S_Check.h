#pragma once
// Removes its entity once all six entities it watches are gone (an unset slot counts as gone):
// the gate of a scripted scene that opens when its group is wiped out.

#include "platform/core/Component.h"

namespace rs {

class S_Check : public Component {
 public:
  Ref<Entity> a1, a2, a3, a4, a5, a6;

  void update() override;

 private:
  bool removed_ = false;
};

}  // namespace rs
