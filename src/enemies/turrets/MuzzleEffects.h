#pragma once
// What a turret shows and sounds when it fires: the barrel's recoil, the muzzle flash and the
// report. Any of them may be left unset.

#include "platform/audio/AudioSource.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleSystem.h"

namespace rs {

inline void playMuzzleEffects(const Ref<Animation>& recoil, const Ref<ParticleSystem>& flash,
                              const Ref<AudioSource>& report) {
  if (recoil) recoil->PlayDefault();
  if (flash) flash->Play();
  if (report) report->Play();
}

}  // namespace rs
