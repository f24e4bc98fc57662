/*
 * Records what each slot was told to play and makes no sound; an out-of-range slot throws from
 * at().
 */
#include "platform/audio/HeadlessAudioBackend.h"

namespace rs {

HeadlessAudioBackend::HeadlessAudioBackend(std::size_t voices) : voices_(voices) {}

void HeadlessAudioBackend::start(std::size_t slot, const std::shared_ptr<AudioClip>& clip,
                                 const VoiceMix& mix) {
  Voice& v = voices_.at(slot);
  // A raw pointer: it identifies the clip but does not keep it alive.
  v.clip = clip.get();
  v.mix = mix;
  ++v.starts;
}

void HeadlessAudioBackend::setMix(std::size_t slot, const VoiceMix& mix) {
  voices_.at(slot).mix = mix;
}

void HeadlessAudioBackend::stop(std::size_t slot) { voices_.at(slot).clip = nullptr; }

}  // namespace rs
