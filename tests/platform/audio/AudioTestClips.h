#pragma once
// Clips made inline for audio tests: a plain tone of a given length.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rs::test {

inline std::shared_ptr<AudioClip> toneClip(std::string name, double seconds, int rate = 8000,
                                           double hz = 440.0) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    pcm[i] = static_cast<std::int16_t>(12000.0 * std::sin(6.283185307 * hz * static_cast<double>(i) / rate));
  }
  return std::make_shared<AudioClip>(std::move(name), rate, std::move(pcm));
}

}  // namespace rs::test
