/*
 * Maps the emitters' play requests onto a fixed set of voices and keeps the backend in step with
 * them. A request claims a slot, fills it and starts the device voice; update() then moves the
 * cursors in real time, ends or wraps finished clips and resends a mix only when it changed.
 * Voices hold raw pointers to their emitters, and an emitter's mainVoice_ points back to a slot,
 * so both links are cut together when a voice is freed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioEmitter.h"
#include "platform/audio/ClipSynth.h"

namespace rs {

// The backend is declared before the voices, so its capacity can be read here: 32 wanted and 16
// offered gives 16 slots. The list is not resized afterwards, so slot numbers stay valid.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, const AudioOptions& options)
    : backend_(std::move(backend)),
      voices_(std::min(options.maxVoices, backend_->voiceCapacity())),
      clips_(options.synthesiseClips ? synthesiseClips(options.clipSampleRate) : ClipBank()) {
  emitters_.reserve(64);
}

// Each attach(nullptr) comes back through detach, which removes the entry and so ends the loop.
// The backend is still alive here to stop the voices.
AudioSystem::~AudioSystem() {
  // Emitters that outlive the service (a teardown in the wrong order) are left detached.
  while (!emitters_.empty()) emitters_.back()->attach(nullptr);
}

void AudioSystem::update(float unscaledDeltaSeconds) {
  // A negative or NaN step counts as zero.
  const double dt = unscaledDeltaSeconds > 0.0f ? unscaledDeltaSeconds : 0.0f;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.owner) continue;
    if (!paused_) {
      v.cursor += dt * std::max(0.0f, v.owner->pitch);
      const double length = v.clip->length();
      if (v.cursor >= length) {
        // The loop flag is read live, so clearing it lets the current pass play to its end.
        // One-shots never repeat, even on a looping emitter.
        const bool loops = !v.oneShot && v.owner->loop && length > 0.0;
        if (!loops) {
          freeVoice(i, false);
          continue;
        }
        // Keeps the overshoot: 4.5 s into a 2 s clip becomes 0.5 s.
        v.cursor = std::fmod(v.cursor, length);
      }
    }
    const VoiceMix mix = mixFor(v);
    if (!(mix == v.mix)) {
      v.mix = mix;
      backend_->setMix(i, mix);
    }
  }
}

void AudioSystem::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  backend_->setPaused(paused);
}

void AudioSystem::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::setListenerPose(const Vec3& position, const Quat& rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

std::size_t AudioSystem::activeVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.owner; }));
}

void AudioSystem::attach(AudioEmitter& emitter) { emitters_.push_back(&emitter); }

void AudioSystem::detach(AudioEmitter& emitter) {
  // Voices go first, because they keep a raw pointer to an emitter that may be in its destructor.
  stopAll(emitter);
  auto it = std::find(emitters_.begin(), emitters_.end(), &emitter);
  if (it != emitters_.end()) {
    *it = emitters_.back();
    emitters_.pop_back();
  }
}

void AudioSystem::playMain(AudioEmitter& emitter) {
  if (!emitter.clip || emitter.clip->empty()) {
    // Asking to play without a usable clip silences the main clip that was running.
    if (emitter.mainVoice_ >= 0) freeVoice(static_cast<std::size_t>(emitter.mainVoice_), true);
    return;
  }
  // A main clip that is already playing keeps its slot and restarts in place, so it costs no other
  // sound its voice.
  const int slot = claimVoice(emitter.mainVoice_);
  if (slot < 0) return;
  startVoice(static_cast<std::size_t>(slot), emitter, emitter.clip, false, 1.0f);
  emitter.mainVoice_ = slot;
}

void AudioSystem::playOneShot(AudioEmitter& emitter, const std::shared_ptr<AudioClip>& clip,
                              float scale) {
  if (!clip || clip->empty()) return;
  const int slot = claimVoice(-1);
  if (slot < 0) return;
  startVoice(static_cast<std::size_t>(slot), emitter, clip, true, std::max(0.0f, scale));
}

void AudioSystem::stopAll(AudioEmitter& emitter) {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].owner == &emitter) freeVoice(i, true);
  }
}

int AudioSystem::claimVoice(int preferred) {
  if (preferred >= 0) return preferred;
  int oldest = -1;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (!v.owner) return static_cast<int>(i);
    // Main clips are never taken. With every slot busy and one-shots of order 6 and 9 among them,
    // 6 gives way.
    if (v.oneShot && (oldest < 0 || v.order < voices_[static_cast<std::size_t>(oldest)].order)) {
      oldest = static_cast<int>(i);
    }
  }
  if (oldest < 0) {
    ++dropped_;
    return -1;
  }
  // Every voice is busy: the oldest one-shot has had most of its say.
  freeVoice(static_cast<std::size_t>(oldest), true);
  ++dropped_;
  return oldest;
}

void AudioSystem::startVoice(std::size_t slot, AudioEmitter& owner,
                             const std::shared_ptr<AudioClip>& clip, bool oneShot, float scale) {
  Voice& v = voices_[slot];
  v.owner = &owner;
  v.clip = clip;
  v.cursor = 0.0;
  v.volumeScale = scale;
  v.oneShot = oneShot;
  v.order = nextOrder_++;
  // Must follow the owner, scale and one-shot fields, which mixFor reads. Storing the mix lets
  // update() skip resending it until something changes.
  v.mix = mixFor(v);
  backend_->start(slot, clip, v.mix);
}

void AudioSystem::freeVoice(std::size_t slot, bool cut) {
  Voice& v = voices_[slot];
  if (!v.owner) return;
  // Ending a one-shot leaves the index alone, so the emitter's main clip still counts as playing.
  if (v.owner->mainVoice_ == static_cast<int>(slot)) v.owner->mainVoice_ = -1;
  if (cut) {
    backend_->stop(slot);
  } else {
    backend_->release(slot);
  }
  v.owner = nullptr;
  v.clip.reset();
}

VoiceMix AudioSystem::mixFor(const Voice& v) const {
  const AudioEmitter& e = *v.owner;
  VoiceMix mix;
  mix.pitch = std::max(0.0f, e.pitch);
  mix.loop = !v.oneShot && e.loop;
  float gain = e.mute ? 0.0f : std::clamp(e.volume, 0.0f, 1.0f) * v.volumeScale;
  const float blend = std::clamp(e.spatialBlend, 0.0f, 1.0f);
  if (blend > 0.0f) {
    // Undoing the listener's rotation turns the world offset into one seen from the ears.
    const Vec3 local = glm::inverse(listenerRotation_) * (e.emitterPosition() - listenerPosition_);
    const float distance = glm::length(local);
    const float nearest = std::max(e.minDistance, 0.01f);
    const float farthest = std::max(e.maxDistance, nearest);
    // Inverse-distance fading, as loud as at `farthest` beyond it.
    const float fade = nearest / std::clamp(distance, nearest, farthest);
    // With minDistance 1, a sound 4 away has fade 0.25; at blend 0.5 the gain is multiplied by 1 -
    // 0.75 * 0.5 = 0.625.
    gain *= 1.0f + (fade - 1.0f) * blend;
    // The device's axes look down -z; the game looks down +z.
    const Vec3 ahead{0.0f, 0.0f, -1.0f};
    // A sound at the ears themselves has no direction, and dividing by its distance would fail, so
    // it counts as straight ahead.
    const Vec3 towards =
        distance > 1e-4f ? Vec3(local.x, local.y, -local.z) / distance : ahead;
    const Vec3 blended = ahead + (towards - ahead) * blend;
    // A sound directly behind at blend 0.5 cancels against straight ahead to a zero vector, which
    // cannot be normalised; its true direction is used then.
    mix.position = glm::length(blended) > 1e-4f ? glm::normalize(blended) : towards;
  }
  mix.gain = gain * groupVolume(e.group) * masterVolume_;
  return mix;
}

void AudioSystem::setGroupVolume(AudioGroup group, float volume) {
  const auto i = static_cast<std::size_t>(group);
  if (i >= groupVolumes_.size()) return;
  // NaN or infinity falls back to full volume instead of reaching the mix.
  groupVolumes_[i] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

float AudioSystem::groupVolume(AudioGroup group) const {
  const auto i = static_cast<std::size_t>(group);
  return i < groupVolumes_.size() ? groupVolumes_[i] : 1.0f;
}

}  // namespace rs
