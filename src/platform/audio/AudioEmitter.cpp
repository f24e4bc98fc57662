/*
 * Forwards sound requests to the joined AudioSystem, which owns the voices; without one, requests
 * do nothing and queries return zero. The system writes mainVoice_, an index into its voice list,
 * or -1 while no main clip plays.
 */
#include "platform/audio/AudioEmitter.h"

#include "platform/audio/AudioSystem.h"

namespace rs {

AudioEmitter::~AudioEmitter() { attach(nullptr); }

void AudioEmitter::attach(AudioSystem* system) {
  if (system_ == system) return;
  // The old system is left first, so that it frees the voices still pointing at this emitter.
  if (system_) system_->detach(*this);
  system_ = system;
  if (system_) system_->attach(*this);
}

void AudioEmitter::play() {
  if (system_ && canPlay()) system_->playMain(*this);
}

void AudioEmitter::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (system_ && canPlay()) system_->playOneShot(*this, oneShot, volumeScale);
}

void AudioEmitter::stop() {
  if (system_) system_->stopAll(*this);
}

double AudioEmitter::playbackTime() const {
  if (!system_ || mainVoice_ < 0) return 0.0;
  return system_->voices_[static_cast<std::size_t>(mainVoice_)].cursor;
}

std::size_t AudioEmitter::voiceCount() const {
  if (!system_) return 0;
  std::size_t n = 0;
  for (const auto& v : system_->voices_) n += v.owner == this ? 1 : 0;
  return n;
}

}  // namespace rs
