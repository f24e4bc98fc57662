#pragma once
// A pooled projectile with a trigger collider: on entering something tagged `T1` or `T2` it
// shows its effect, switches its collider off for the effect's time and returns to its pool.
// Unspent, it goes back after `Dely`.

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace rs {

class B_Remove : public Component {
 public:
  float Dely = 2.0f;
  Ref<Entity> explo;
  Ref<Rigidbody> Rdbody;
  std::string T1;
  std::string T2;
  Ref<Entity> bullet;
  Ref<SphereCollider> Collider;
  float waittime = 0.0f;

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(rs::Collider& other) override;

  void HideRoket();

 private:
  Sequence Spent();
};

}  // namespace rs
