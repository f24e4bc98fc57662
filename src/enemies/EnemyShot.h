#pragma once
// One pooled enemy projectile (tracer, rocket, shell). Its tag is its damage kind; the hull
// it strikes takes the damage. The shot itself only goes back to its pool: hidden once its
// lifetime is up, or at once when it strikes anything solid.

#include "platform/core/Component.h"

namespace rs {

class EnemyShot : public Component {
 public:
  float lifetime = 3.0f;  // seconds of scaled time in the air

  void onEnable() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  Sequence Expire(float seconds);
};

}  // namespace rs
