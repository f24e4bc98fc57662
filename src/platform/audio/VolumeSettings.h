#pragma once
// The player's three volumes in the preferences store, each 0..1 (default 1). They sit under
// the game's own "sound" and "music" switches, which still turn their sources off.

#include "platform/audio/AudioEmitter.h"
#include "platform/prefs/CheckedSettings.h"

namespace rs {

class AudioSystem;

struct Volumes {
  float music = 1.0f;
  float effects = 1.0f;
  float radio = 1.0f;

  float& of(AudioGroup group);
};

Volumes loadVolumes(const Preferences& prefs, const SettingsLog& log);
void saveVolumes(const Volumes& volumes, Preferences& prefs);
void applyVolumes(const Volumes& volumes, AudioSystem& audio);

}  // namespace rs
