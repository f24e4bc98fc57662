#pragma once
// A pooled projectile with a solid collider (the guns' bullets): shows itself in flight,
// bursts on what it hits (an effect for the hit tags, a splash on water), grows its collider
// into a blast for a moment and returns to its pool. Unfired, it goes back after `Dely`.

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace rs {

class B_R_Remove : public Component {
 public:
  float Dely = 2.0f;          // seconds of flight before it returns unspent
  Ref<Entity> explo;          // hit effect
  Ref<Entity> water;          // splash effect
  Ref<Rigidbody> Rdbody;
  std::string T1;             // tags that count as a hit
  std::string T2;
  Ref<Entity> bullet;         // the visible projectile
  float waittime = 0.0f;      // seconds the blast lasts
  Ref<SphereCollider> coll;
  float redious = 0.0f;       // blast radius
  float orgradious = 0.0f;    // normal radius

  void onEnable() override;
  void onDisable() override;
  void onCollisionEnter(const Collision& collision) override;

  void HideRoket();

 private:
  Sequence Blast();
};

}  // namespace rs
