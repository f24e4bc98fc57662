#pragma once
// The sound device through OpenAL Soft. One OpenAL source per voice, made up front; one
// OpenAL buffer per clip, uploaded on first use and kept while the clip lives. The logic
// has already mixed everything (gain, pitch, direction), so OpenAL's own distance model and
// doppler are switched off.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace rs {

class OpenAlBackend final : public AudioBackend {
 public:
  // The default output device; nullptr with `why` set when it cannot be opened.
  static std::unique_ptr<OpenAlBackend> open(std::size_t voices, std::string& why);
  // A device with no sound card behind it whose mono mix is pulled by render(): lets tests
  // hear what the device would play.
  static std::unique_ptr<OpenAlBackend> openLoopback(std::size_t voices, int sampleRate,
                                                     std::string& why);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  std::string_view name() const override;
  std::size_t voiceCapacity() const override;
  void start(std::size_t slot, const std::shared_ptr<AudioClip>& clip,
             const VoiceMix& mix) override;
  void setMix(std::size_t slot, const VoiceMix& mix) override;
  void stop(std::size_t slot) override;
  void release(std::size_t slot) override;
  void setPaused(bool paused) override;

  // Loopback devices only: mixes the next `frames` samples into `out`.
  void render(std::int16_t* out, std::size_t frames);
  // Clip buffers held on the device.
  std::size_t bufferCount() const;

 private:
  struct Device;
  explicit OpenAlBackend(std::unique_ptr<Device> device);
  std::unique_ptr<Device> device_;
};

}  // namespace rs
