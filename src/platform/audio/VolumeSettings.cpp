/*
 * Carries the player's volumes between the preferences store and the audio system. Loading, saving
 * and applying are separate steps, so a changed value is neither heard nor stored until the caller
 * applies and saves it.
 */
#include "platform/audio/VolumeSettings.h"

#include "platform/audio/AudioSystem.h"
#include "platform/prefs/SettingKeys.h"

namespace rs {

// Returns a reference into this object, so callers can change the volume through it.
float& Volumes::of(AudioGroup group) {
  switch (group) {
    case AudioGroup::Music:
      return music;
    case AudioGroup::Radio:
      return radio;
    // A value outside the named groups also lands on effects.
    default:
      return effects;
  }
}

Volumes loadVolumes(const Preferences& prefs, const SettingsLog& log) {
  Volumes v;
  v.music = readFloatSetting(prefs, settings::musicVolume, 1.0f, 0.0f, 1.0f, log);
  v.effects = readFloatSetting(prefs, settings::effectsVolume, 1.0f, 0.0f, 1.0f, log);
  v.radio = readFloatSetting(prefs, settings::radioVolume, 1.0f, 0.0f, 1.0f, log);
  return v;
}

void saveVolumes(const Volumes& volumes, Preferences& prefs) {
  prefs.setFloat(settings::musicVolume, volumes.music);
  prefs.setFloat(settings::effectsVolume, volumes.effects);
  prefs.setFloat(settings::radioVolume, volumes.radio);
}

void applyVolumes(const Volumes& volumes, AudioSystem& audio) {
  audio.setGroupVolume(AudioGroup::Music, volumes.music);
  audio.setGroupVolume(AudioGroup::Effects, volumes.effects);
  audio.setGroupVolume(AudioGroup::Radio, volumes.radio);
}

}  // namespace rs
