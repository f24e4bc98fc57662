#pragma once
// The health of a soldier, enemy or friendly, or of a single tree. An enemy soldier takes the
// player's fire, a friendly one the enemies' fire. At 0 it is dead (unlike other targets):
// after two seconds it adds a small bonus and goes, or, as a tree, topples and stays.

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "player/HitPoints.h"

namespace rs {

class EnemySoldier : public Component, public HitPoints {
 public:
  float Maxhealth = 5.0f;
  float max_healthbar = 0.0f;
  float R_amount = 5.0f;
  float B_amount = 5.0f;
  float Cm_amount = 10.0f;
  float Oboomb_amount = 8.0f;
  bool isenemy = true;
  bool istree = false;
  Ref<Rigidbody> tree;  // the trunk, falling once its gravity is on

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void TakeDemage(float amount);

  float currentHitPoints() const override { return Maxhealth; }
  float fullHitPoints() const override { return max_healthbar; }

 private:
  Sequence Die();
};

}  // namespace rs
