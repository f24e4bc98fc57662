#pragma once
// The warhead of a site's missile or rocket. Striking anything solid (the player's hull, the
// ground, a building) it bursts: a copy of `Explo` shows where it struck, and the missile
// goes, back to its launcher's pool (hidden) or, with `destroyOnBurst`, for good. One that
// strikes nothing bursts in the air when its `lifetime` is up. The hull it strikes takes the
// damage of the missile's tag.

#include "platform/core/Component.h"

namespace rs {

class MissileBlast : public Component {
 public:
  float lifetime = 8.0f;        // seconds of scaled time in the air
  Ref<Entity> Explo;            // the burst; the scene's explosion ("LL") when unset
  float burstSeconds = 4.0f;    // how long the burst shows
  bool destroyOnBurst = false;  // false: hidden, for a pooled missile to fly again

  void onEnable() override;
  void onCollisionEnter(const Collision& collision) override;

  // Shows the burst where the missile is and puts the missile away.
  void Burst();

 private:
  Sequence SelfDestruct(float seconds);
};

}  // namespace rs
