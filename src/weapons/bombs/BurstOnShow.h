#pragma once
// An impact effect that outlives its projectile. A pooled bomb shows its dirt or splash
// entity for only the blink of its blast before it hides again; this component, on that
// entity, puts a lasting copy of `effect` where it was shown, from the scene's free list of
// effect copies.

#include "platform/core/Component.h"

namespace rs {

class BurstOnShow : public Component {
 public:
  Ref<Entity> effect;    // the template of the lasting effect
  float seconds = 4.0f;  // how long the copy shows

  void onEnable() override;
};

}  // namespace rs
