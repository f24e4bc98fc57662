#pragma once
// The scripted input backend: plays an input script into the input state as if a person
// pressed it, so the same mapping and the same tilt emulation see it as they see the
// window's devices. An event applies at the start of the first frame whose unscaled time has
// reached its time. A scripted accelerometer reading stands for a real sensor: the emulated
// tilt leaves it alone until the script gives the control back (a null value).
//
// Following its frames, a recording made in a window plays frame by frame instead: each poll
// takes the next "frame" event and what follows it up to the next one, whatever the clock says
// (a window that stood still ran several frames at the same time); the runner asks nextFrame()
// how long the coming frame is.

#include <cstddef>
#include <optional>

#include "platform/input/InputBackend.h"
#include "platform/input/InputScript.h"

namespace rs {

class Input;
class InputRecorder;
class World;

// A recorded frame's real seconds, and whether the game stood still in it.
struct ScriptedFrame {
  double seconds = 0.0;
  bool still = false;
};

class ScriptedInput : public InputBackend {
 public:
  // Calls go to operations of the world's entities.
  ScriptedInput(InputScript script, Input& input, World& world);

  void poll(const InputClock& clock) override;
  bool finished() const { return next_ >= script_.events().size(); }
  const InputScript& script() const { return script_; }

  void followFrames(bool follow) { followFrames_ = follow; }
  // The next frame a recording gives, while it gives frames.
  std::optional<ScriptedFrame> nextFrame() const;

  // The calls this script makes are written down there too (a replay recorded again).
  void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  // Events played so far (the closing "end" not counted), and the time of the last one.
  std::size_t played() const { return played_; }
  double lastPlayedAt() const { return lastPlayedAt_; }

 private:
  bool due(const InputEvent& e, const InputClock& clock, bool& frameTaken) const;
  void apply(const InputEvent& e);
  void call(const InputEvent& e);

  InputScript script_;
  Input& input_;
  World& world_;
  InputRecorder* recorder_ = nullptr;
  std::size_t next_ = 0;
  std::size_t played_ = 0;
  double lastPlayedAt_ = 0.0;
  double now_ = 0.0;
  bool followFrames_ = false;
};

}  // namespace rs
