#pragma once
// Three sound cues for scripted scenes, played by the scene's bindings.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace rs {

class Alestiner : public Component {
 public:
  Ref<AudioSource> bullet;
  Ref<AudioSource> messile;
  Ref<AudioSource> boomb;

  void BBullet() { play(bullet); }
  void MMesile() { play(messile); }
  void BBoomb() { play(boomb); }

 private:
  static void play(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Play();
  }
};

}  // namespace rs
