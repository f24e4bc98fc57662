/*
 * Binds the audio classes, their fields and their operations to string names in the registry. The
 * names are separate literals, so renaming a C++ member leaves its registered name unchanged.
 */
#include "platform/audio/RegisterAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"

namespace rs {

void registerAudio(Registry& registry) {
  registry.addAsset<AudioClip>("AudioClip");
  registry.enumeration<AudioGroup>(
      "AudioGroup",
      {{"Effects", AudioGroup::Effects}, {"Music", AudioGroup::Music}, {"Radio", AudioGroup::Radio}});
  // Component::invoke finds operations by these names, so "Play" and "Stop" can be delayed or
  // repeated on a source.
  registry.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("mute", &AudioSource::mute)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      // 0 effects, 1 music, 2 radio: which volume setting it follows.
      .field("group", &AudioSource::group)
      .operation("Play", &AudioSource::Play)
      .operation("Stop", &AudioSource::Stop);
  // The listener is registered by name alone, with no fields or operations.
  registry.add<AudioListener>("AudioListener");
}

}  // namespace rs
