#pragma once
// A destructible prop: below zero health its destruction animation plays, and a moment later
// it stops taking hits. It gives no bonus.

#include "platform/core/Component.h"
#include "platform/render/Animation.h"
#include "player/HitPoints.h"

namespace rs {

class treedestruction : public Component, public HitPoints {
 public:
  float Maxhealth = 30.0f;
  float R_amount = 5.0f;
  float B_amount = 2.0f;
  float Cm_amount = 10.0f;
  float Oboomb_amount = 8.0f;
  Ref<Animation> des;  // the destruction

  void start() override { fullHealth_ = Maxhealth; }
  void onTriggerEnter(Collider& other) override;

  float currentHitPoints() const override { return Maxhealth; }
  float fullHitPoints() const override { return fullHealth_; }

 private:
  Sequence Die();
  float fullHealth_ = 0.0f;
};

}  // namespace rs
