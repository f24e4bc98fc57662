#pragma once
// On the ground: the sound of what lands on it, by the projectile's tag.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace rs {

class Groundbulleteffects : public Component {
 public:
  Ref<AudioSource> Messile;  // warheads ("M", "C")
  Ref<AudioSource> bullet;   // gun bullets ("A")
  Ref<AudioSource> Boomb;    // bombs ("O")

  void onTriggerEnter(Collider& other) override;
};

}  // namespace rs
