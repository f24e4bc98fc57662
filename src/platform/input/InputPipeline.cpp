#include "platform/input/InputPipeline.h"

#include <algorithm>

namespace rs {

InputPipeline::InputPipeline(Input& input, const InputSettings& settings)
    : input_(input), tilt_(settings) {}

void InputPipeline::addBackend(InputBackend& backend) {
  if (std::find(backends_.begin(), backends_.end(), &backend) == backends_.end()) {
    backends_.push_back(&backend);
  }
}

void InputPipeline::removeBackend(InputBackend& backend) { std::erase(backends_, &backend); }

void InputPipeline::poll(const InputClock& clock) {
  // Went-down and went-up last one frame.
  input_.beginFrame();
  for (InputBackend* backend : backends_) backend->poll(clock);
  // What the devices and scripts did, not the emulation made from it: a replay emulates again.
  if (recorder_) recorder_->poll(clock);
  // After every backend, so the tilt follows what is held now, whoever pressed it.
  if (!input_.accelerationEmulated()) return;
  tilt_.update(input_, clock.realSeconds);
  tilt_.apply(input_);
}

}  // namespace rs
