#pragma once
// An enemy helicopter's missile rail: while its attack behaviour lets it (`shootable`), it
// releases a copy of its missile every `shootInterval` seconds; the missile flies itself.

#include "platform/core/Component.h"

namespace rs {

class ShootGuideMissile : public Component {
 public:
  Ref<Entity> target;    // kept for the scene; the missile finds its own target
  Ref<Entity> shootPos;  // where a missile starts, and how it is turned
  Ref<Entity> missile;   // the missile template
  bool shootable = false;
  float shootInterval = 3.0f;
  float lastShootTime = 0.0f;

  void update() override;
};

}  // namespace rs
