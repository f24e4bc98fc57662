#pragma once
// Something that makes sound: a main clip (play, stop, loop) plus fire-and-forget one-shots
// layered over it. Its settings are read live every frame, so changing pitch or volume of a
// playing engine sound is heard at once. The audio source component is one of these.

#include <cstddef>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"

namespace rs {

class AudioSystem;

// Which of the player's volume settings a sound follows.
enum class AudioGroup : int { Effects = 0, Music = 1, Radio = 2, Count = 3 };

class AudioEmitter {
 public:
  std::shared_ptr<AudioClip> clip;  // the main clip
  float volume = 1.0f;              // 0..1
  float pitch = 1.0f;               // playback speed; below 0 counts as 0
  bool mute = false;                // silent, yet keeps playing and keeps its place
  bool loop = false;                // the main clip repeats
  bool playOnAwake = true;          // the component plays its clip when it becomes active
  float spatialBlend = 0.0f;        // 0 = flat (menus, cockpit), 1 = placed in the world
  float minDistance = 1.0f;         // closer than this: full volume
  float maxDistance = 500.0f;       // beyond this: no further fading
  AudioGroup group = AudioGroup::Effects;

  AudioEmitter() = default;
  AudioEmitter(const AudioEmitter&) = delete;
  AudioEmitter& operator=(const AudioEmitter&) = delete;
  virtual ~AudioEmitter();

  // Joins a sound system (nullptr leaves it, cutting every sound of this emitter).
  void attach(AudioSystem* system);
  AudioSystem* audioSystem() const { return system_; }

  // Starts the main clip from its beginning (again, if it was playing).
  void play();
  // Plays `oneShot` once on top of whatever plays; it does not touch the main clip.
  void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot of this emitter.
  void stop();
  // The main clip is playing (also while the listener is paused or the emitter is muted).
  bool isPlaying() const { return mainVoice_ >= 0; }
  // Seconds into the main clip, 0 when it is not playing.
  double playbackTime() const;
  // Voices this emitter holds now: its main clip and its one-shots.
  std::size_t voiceCount() const;

 protected:
  // Whether the emitter may start sounds now (a disabled source stays quiet).
  virtual bool canPlay() const { return true; }
  // Where the sound comes from, in world space.
  virtual Vec3 emitterPosition() const { return Vec3(0.0f); }

 private:
  friend class AudioSystem;
  AudioSystem* system_ = nullptr;
  int mainVoice_ = -1;
};

}  // namespace rs
