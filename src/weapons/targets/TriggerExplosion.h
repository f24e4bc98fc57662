#pragma once

#include <string>

#include "platform/core/Component.h"

namespace rs {

// On a prop that blows up when something tagged `mytag` runs into it: `child` (the blast) is
// shown and the prop goes `time` seconds later.
class TriggerExplosion : public Component {
 public:
  std::string mytag;
  Ref<Entity> child;
  float time = 0.1f;

  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace rs
