/*
 * Builds the audio system on the OpenAL device, or on a headless backend when the options ask for
 * it or the device cannot be opened, so a failed open costs sound but not startup.
 */
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/OpenAlBackend.h"

namespace rs {

std::unique_ptr<AudioSystem> openAudioSystem(const AudioOptions& options,
                                             const std::function<void(std::string_view)>& log) {
  if (!options.headless) {
    std::string why;
    if (auto device = OpenAlBackend::open(options.maxVoices, why)) {
      return std::make_unique<AudioSystem>(std::move(device), options);
    }
    // The callback is optional, and calling an empty std::function would throw.
    if (log) log("Audio: " + why + "; sound is off (headless)");
  }
  return std::make_unique<AudioSystem>(std::make_unique<HeadlessAudioBackend>(options.maxVoices),
                                       options);
}

}  // namespace rs
