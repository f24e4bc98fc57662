/*
 * Holds a clip's samples and derives their length: 44100 samples at 22050 Hz last 2 seconds.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace rs {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : sampleRate_(sampleRate), samples_(std::move(samples)) {
  assetName = std::move(name);
}

double AudioClip::length() const {
  // A rate of zero or less gives length 0 instead of a division by zero.
  if (sampleRate_ <= 0) return 0.0;
  return static_cast<double>(samples_.size()) / static_cast<double>(sampleRate_);
}

}  // namespace rs
