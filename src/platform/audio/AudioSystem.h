#pragma once
// The sound service. It owns a fixed set of voices, decides which sound each one plays, how
// loud and from where, and hands the result to a backend: OpenAL Soft on a real device, or
// the headless backend, which runs the very same logic and plays nothing.
//
// The application calls update() once per frame, after the world's frame, with the real
// elapsed time: sound runs in real time and is stopped by the listener pause, not by the
// game's time scale.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEmitter.h"
#include "platform/audio/ClipBank.h"
#include "platform/math/Math.h"

namespace rs {

class AudioEmitter;

struct AudioOptions {
  bool headless = false;         // play nothing, even when a device exists
  std::size_t maxVoices = 32;    // sounds heard at once; more steal the oldest one-shot
  int clipSampleRate = 22050;    // rate of the synthesised clips
  bool synthesiseClips = true;   // tests that bring their own clips may skip the bank
};

class AudioSystem {
 public:
  AudioSystem(std::unique_ptr<AudioBackend> backend, const AudioOptions& options = {});
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem();

  std::string_view backendName() const { return backend_->name(); }
  AudioBackend& backend() { return *backend_; }

  // Advances every voice by `unscaledDeltaSeconds` and sends the current mix to the device.
  void update(float unscaledDeltaSeconds);

  // The listener pause: every voice freezes where it is; resuming continues them.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Master volume, 0..1, over every sound.
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  // The player's volume of one group, 0..1, under the master volume.
  void setGroupVolume(AudioGroup group, float volume);
  float groupVolume(AudioGroup group) const;
  // Where the ears are (the audio listener component sets it each frame).
  void setListenerPose(const Vec3& position, const Quat& rotation);

  // The clips synthesised at start-up, by name.
  const ClipBank& clips() const { return clips_; }
  std::shared_ptr<AudioClip> findClip(std::string_view name) const { return clips_.find(name); }

  std::size_t voiceLimit() const { return voices_.size(); }
  std::size_t activeVoices() const;
  // Sounds lost to the voice cap: one-shots cut short to make room, or sounds not started
  // because every voice held a main clip.
  std::uint64_t droppedSounds() const { return dropped_; }

 private:
  friend class AudioEmitter;

  struct Voice {
    AudioEmitter* owner = nullptr;  // null while free
    std::shared_ptr<AudioClip> clip;
    double cursor = 0.0;            // seconds into the clip
    float volumeScale = 1.0f;
    bool oneShot = false;
    std::uint64_t order = 0;        // start order, for stealing the oldest
    VoiceMix mix;
  };

  void attach(AudioEmitter& emitter);
  void detach(AudioEmitter& emitter);
  void playMain(AudioEmitter& emitter);
  void playOneShot(AudioEmitter& emitter, const std::shared_ptr<AudioClip>& clip, float scale);
  void stopAll(AudioEmitter& emitter);
  // A voice for a new sound: the emitter's own main voice, a free one, or the oldest one-shot.
  int claimVoice(int preferred);
  void startVoice(std::size_t slot, AudioEmitter& owner, const std::shared_ptr<AudioClip>& clip,
                  bool oneShot, float scale);
  // Frees a voice; `cut` stops the device voice, otherwise it may ring out.
  void freeVoice(std::size_t slot, bool cut);
  VoiceMix mixFor(const Voice& voice) const;

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<AudioEmitter*> emitters_;
  ClipBank clips_;
  Vec3 listenerPosition_{0.0f};
  Quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float masterVolume_ = 1.0f;
  std::array<float, static_cast<std::size_t>(AudioGroup::Count)> groupVolumes_{1.0f, 1.0f, 1.0f};
  bool paused_ = false;
  std::uint64_t nextOrder_ = 1;
  std::uint64_t dropped_ = 0;
};

// Opens the sound device through OpenAL Soft, or the headless backend when asked for it or
// when no device can be opened (then `log` gets a line saying why). Never fails.
std::unique_ptr<AudioSystem> openAudioSystem(
    const AudioOptions& options = {},
    const std::function<void(std::string_view)>& log = {});

}  // namespace rs
