#pragma once
// A bench tool for trying bombs by keyboard: B drops a copy of `Bomb` where it stands, and
// holding W lowers it 0.1 unit a frame.

#include "platform/core/Component.h"

namespace rs {

class boomb : public Component {
 public:
  static constexpr float kDropPerFrame = 0.1f;

  Ref<Entity> Bomb;

  void update() override;
};

}  // namespace rs
