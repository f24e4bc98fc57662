#pragma once
// The warhead of a site's or an aircraft's missile, rocket or bomb. Striking anything solid
// (the player's hull, the ground, a building) it bursts: a copy of `Explo` shows where it
// struck, and the missile goes: hidden for its site's pool to fire again or, with
// `destroyOnBurst`, put away (back into the pool of the launcher that fired it, or for good
// when it came from none). One that strikes nothing bursts in the air when its `lifetime` is
// up. The hull it strikes takes the damage of the missile's tag.

#include "platform/core/Component.h"

namespace rs {

class MissileBlast : public Component {
 public:
  float lifetime = 8.0f;        // seconds of scaled time in the air
  Ref<Entity> Explo;            // the burst; the scene's explosion ("LL") when unset
  float burstSeconds = 4.0f;    // how long the burst shows
  bool destroyOnBurst = false;  // false: hidden, for a site's pooled missile to fly again

  void onEnable() override;
  void onCollisionEnter(const Collision& collision) override;

  // Shows the burst where the missile is and puts the missile away.
  void Burst();

 private:
  Sequence SelfDestruct(float seconds);
};

}  // namespace rs
