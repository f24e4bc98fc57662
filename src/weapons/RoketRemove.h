#pragma once
// A pooled rocket or bomb with a trigger collider. On entry it stops; on what it knows (an
// enemy for a rocket, the ground, water) it shows the matching effect and grows its collider
// into the blast, so every target trigger within the radius is entered, then returns to its
// pool. Anything else stops it without an effect, and `Dely` brings it back.

#include "platform/core/Component.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

class RoketRemove : public Component {
 public:
  float Dely = 3.0f;
  float Updateradious = 0.0f;  // blast radius
  float Orgradious = 0.0f;     // normal radius
  float Hidedely = 0.07f;      // seconds the blast lasts
  Ref<Entity> water;           // splash
  Ref<Entity> mud;             // dirt thrown up by the ground
  Ref<Entity> enemy;           // hit on an enemy
  Ref<Entity> bullet;          // the visible projectile
  Ref<Rigidbody> AA;
  bool Isbomb = false;
  Ref<CapsuleCollider> coll;

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;

  void HideRoket();

 private:
  // The effect field for what it met, or null when it shows none.
  const Ref<Entity>* effectFor(const Collider& other) const;
  Sequence Blast();

  // Set once it has burst, until it is back in the pool: the swelling blast enters the
  // ground and the sea around the impact too, and those must not add a second effect.
  bool burst_ = false;
};

}  // namespace rs
