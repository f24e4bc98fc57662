#pragma once
// The scripted input backend: plays an input script into the input state as if a person
// pressed it, so the same mapping and the same tilt emulation see it as they see the
// window's devices. An event applies at the start of the first frame whose unscaled time has
// reached its time. A scripted accelerometer reading stands for a real sensor: the emulated
// tilt leaves it alone until the script gives the control back (a null value).

#include <cstddef>

#include "platform/input/InputBackend.h"
#include "platform/input/InputScript.h"

namespace rs {

class Input;
class World;

class ScriptedInput : public InputBackend {
 public:
  // Calls go to operations of the world's entities.
  ScriptedInput(InputScript script, Input& input, World& world);

  void poll(const InputClock& clock) override;
  bool finished() const { return next_ >= script_.events().size(); }

 private:
  void call(const InputEvent& e);

  InputScript script_;
  Input& input_;
  World& world_;
  std::size_t next_ = 0;
};

}  // namespace rs
