#pragma once
// One frame of input, the same for a window and a headless run: the previous frame's edges
// are cleared, every backend writes its events, then the accelerometer is emulated from the
// keys, mouse and sticks those events left held. A sensor reading (a real accelerometer, or
// a scripted one standing in for it) takes precedence: while one is set, nothing emulated
// overwrites it.
//
//   Input input;
//   InputPipeline pipeline(input);
//   pipeline.addBackend(sdlInput);       // or a ScriptedInput, or both
//   each frame: pipeline.poll({unscaledTime, realSeconds});

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSettings.h"
#include "platform/input/TiltEmulator.h"

namespace rs {

class InputPipeline {
 public:
  explicit InputPipeline(Input& input, const InputSettings& settings = {});
  InputPipeline(const InputPipeline&) = delete;
  InputPipeline& operator=(const InputPipeline&) = delete;

  Input& state() { return input_; }
  const Input& state() const { return input_; }

  // Backends are polled in the order they were added; the caller keeps them alive until it
  // removes them.
  void addBackend(InputBackend& backend);
  void removeBackend(InputBackend& backend);
  // A backend polled after every other one, before the tilt is emulated: it sees all the
  // input the frame applied, whoever added a backend after it was set. Null removes it.
  void setRecorder(InputBackend* recorder) { recorder_ = recorder; }

  // The emulated tilt's settings (sensitivity, sources); the device choices are the backends'.
  const InputSettings& settings() const { return tilt_.settings(); }
  void setSettings(const InputSettings& settings) { tilt_.setSettings(settings); }
  const TiltEmulator& tiltEmulator() const { return tilt_; }

  void poll(const InputClock& clock);

 private:
  Input& input_;
  TiltEmulator tilt_;
  std::vector<InputBackend*> backends_;
  InputBackend* recorder_ = nullptr;
};

}  // namespace rs
