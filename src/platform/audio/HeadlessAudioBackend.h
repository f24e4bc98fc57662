#pragma once
// The backend of headless runs, tests and machines without a sound device: it plays nothing
// and remembers what it was told, so tests can see what a device would have played.

#include <cstddef>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace rs {

class HeadlessAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    const AudioClip* clip = nullptr;  // null while the voice is stopped
    VoiceMix mix;
    std::size_t starts = 0;  // how often this voice was started
  };

  explicit HeadlessAudioBackend(std::size_t voices = 32);

  std::string_view name() const override { return "headless"; }
  std::size_t voiceCapacity() const override { return voices_.size(); }
  void start(std::size_t slot, const std::shared_ptr<AudioClip>& clip,
             const VoiceMix& mix) override;
  void setMix(std::size_t slot, const VoiceMix& mix) override;
  void stop(std::size_t slot) override;
  void release(std::size_t slot) override { stop(slot); }
  void setPaused(bool paused) override { paused_ = paused; }

  const Voice& voice(std::size_t slot) const { return voices_.at(slot); }
  bool paused() const { return paused_; }

 private:
  std::vector<Voice> voices_;
  bool paused_ = false;
};

}  // namespace rs
