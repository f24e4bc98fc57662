#pragma once
// What a moving unit shows and sounds like: dust (or spray) while it moves faster than a
// walk, and an engine whose pitch rises with its speed. Speed is measured from how far the
// unit went since the last frame, so it serves wheeled units and patrolling boats alike.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/ParticleSystem.h"

namespace rs {

class DriveEffects : public Component {
 public:
  Ref<ParticleSystem> dust;  // plays while the unit moves
  Ref<AudioSource> engine;   // a looping engine sound
  float minSpeed = 1.5f;     // units per second below which no dust rises
  float idlePitch = 0.8f;
  float pitchPerSpeed = 0.04f;  // pitch added per unit per second
  float maxPitch = 1.8f;

  void start() override;
  void update() override;

  float speed() const { return speed_; }

 private:
  Vec3 lastPosition_{0.0f};
  float speed_ = 0.0f;
};

}  // namespace rs
