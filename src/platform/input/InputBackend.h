#pragma once
// A source of input: the window's devices, or a script replaying what a person pressed. The
// input pipeline polls every backend once per frame, in the order they were added; each
// writes what happened since the last frame into the input state.

namespace rs {

// The frame being polled: the unscaled game time it reaches (what scripted events are timed
// against) and the real seconds it stands for.
struct InputClock {
  double unscaledTime = 0.0;
  float realSeconds = 0.0f;
  // The frame's real seconds exactly as the runner gave them, and whether the game stands
  // still in it (a window without the focus): what a recording needs to run it again.
  double frameSeconds = 0.0;
  bool standingStill = false;
};

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  virtual void poll(const InputClock& clock) = 0;
};

}  // namespace rs
