#pragma once
// On an explosion entity: the first one that starts in a run of the game stays (the scene's
// own, which every death copies); every later one removes itself after `time` seconds. The
// count is never reset, not even by a new level. Copies kept by the effect free list are
// hidden by it instead, so they are left alone here.

#include "platform/core/Component.h"

namespace rs {

class Explosion_destroy : public Component {
 public:
  static inline int count = 0;
  float time = 5.0f;

  void start() override;
};

}  // namespace rs
