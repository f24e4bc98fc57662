#pragma once
// A sound: mono 16-bit PCM at a sample rate. Clips are shared assets; a playing voice keeps
// its clip alive, so dropping the last reference elsewhere never cuts a sound short.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace rs {

class AudioClip : public Asset {
 public:
  AudioClip() = default;
  AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

  int sampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  std::size_t sampleCount() const { return samples_.size(); }
  // Length in seconds at pitch 1.
  double length() const;
  bool empty() const { return samples_.empty() || sampleRate_ <= 0; }

 private:
  int sampleRate_ = 22050;
  std::vector<std::int16_t> samples_;
};

}  // namespace rs
