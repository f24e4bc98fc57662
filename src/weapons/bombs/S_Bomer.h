#pragma once
// A bomb on its own: one second after a collider with the tag `T1` enters it, it blows up
// (a copy of `explo` where it lies, gone after eight seconds) and takes `gameobj` with it.
// Every such entry during the wait starts its own countdown.

#include <string>

#include "platform/core/Component.h"

namespace rs {

class S_Bomer : public Component {
 public:
  static constexpr float kFuseSeconds = 1.0f;
  static constexpr float kExplosionSeconds = 8.0f;

  Ref<Entity> explo;    // explosion template
  Ref<Entity> gameobj;  // removed at the explosion
  std::string T1;       // the tag that sets it off

  void onTriggerEnter(Collider& other) override;

 private:
  Sequence Fuse();
};

}  // namespace rs
