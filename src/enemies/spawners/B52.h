#pragma once
// A scripted bomber: Q opens its bomb bay, W drops a bomb from its two hardpoints in turn.

#include "platform/core/Component.h"
#include "platform/render/Animation.h"

namespace rs {

class B52 : public Component {
 public:
  Ref<Animation> open;  // the bomb bay
  Ref<Entity> boomb;    // the bomb template
  int a = 0;            // 0: the next bomb from pl1, otherwise from pl2
  Ref<Entity> pl1, pl2;  // hardpoints

  void update() override;

 private:
  void drop();
};

}  // namespace rs
