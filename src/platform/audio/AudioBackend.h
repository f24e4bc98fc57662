#pragma once
// What the sound logic asks of a device. The logic decides everything (which voice plays what,
// how loud, where, when it ends); a backend only makes it heard. The headless backend plays
// nothing, so a run without a sound card behaves exactly like one with it.

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/math/Math.h"

namespace rs {

class AudioClip;

// The mix of one voice, already final: master volume, mute, distance and blend applied.
struct VoiceMix {
  float gain = 1.0f;
  float pitch = 1.0f;
  // Position relative to the listener in the device's axes (x right, y up, -z ahead);
  // (0, 0, -1) is straight ahead, i.e. no panning.
  Vec3 position{0.0f, 0.0f, -1.0f};
  bool loop = false;

  friend bool operator==(const VoiceMix&, const VoiceMix&) = default;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // How many voices the device can play at once (the logic never asks for more).
  virtual std::size_t voiceCapacity() const = 0;

  // Starts `clip` on voice `slot` from its beginning, replacing whatever that voice played.
  virtual void start(std::size_t slot, const std::shared_ptr<AudioClip>& clip,
                     const VoiceMix& mix) = 0;
  virtual void setMix(std::size_t slot, const VoiceMix& mix) = 0;
  // Cuts the voice off now.
  virtual void stop(std::size_t slot) = 0;
  // The voice reached the end of its clip; a device may let its last samples play out.
  virtual void release(std::size_t slot) = 0;
  // Freezes or resumes every voice, keeping their positions in their clips.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace rs
