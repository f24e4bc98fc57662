#pragma once
// An enemy aircraft's missile rail: while its attack behaviour lets it (`shootable`), it
// releases a missile every `shootInterval` seconds; the missile flies itself. The missiles
// are the rail's own pooled copies of `missile`, back in the pool when they burst.

#include "platform/core/Component.h"
#include "weapons/MissilePool.h"

namespace rs {

class ShootGuideMissile : public Component {
 public:
  Ref<Entity> target;    // kept for the scene; the missile finds its own target
  Ref<Entity> shootPos;  // where a missile starts, and how it is turned
  Ref<Entity> missile;   // the missile template
  bool shootable = false;
  float shootInterval = 3.0f;
  float lastShootTime = 0.0f;

  void start() override;
  void update() override;
  void onDestroy() override;

  // Missiles released so far.
  int shots() const { return shots_; }
  const MissilePool& pool() const { return pool_; }

 private:
  MissilePool pool_;
  int shots_ = 0;
};

}  // namespace rs
