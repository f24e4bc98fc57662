/*
 * Plays a sorted script into the input state. Each poll moves next_ past the events that are due
 * and applies them one by one, as input calls or as operations on the world's entities. The
 * position only moves forward, so a script plays once.
 */
#include "platform/input/ScriptedInput.h"

#include <optional>
#include <utility>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs {

// Takes over the script but only refers to the input and the world, which must outlive this
// object.
ScriptedInput::ScriptedInput(InputScript script, Input& input, World& world)
    : script_(std::move(script)), input_(input), world_(world) {}

void ScriptedInput::poll(const InputClock& clock) {
  // Frame times are float sums: allow for their rounding.
  constexpr double kSlack = 1e-6;
  using T = InputEvent::Type;
  const auto& events = script_.events();
  // A loop, so a long frame catches up on everything due. With the slack, an event at 0.1 still
  // applies in a frame whose time came out as 0.0999995.
  while (next_ < events.size() && events[next_].at <= clock.unscaledTime + kSlack) {
    const InputEvent& e = events[next_++];
    const Vec2 point(e.value.x, e.value.y);
    switch (e.type) {
      case T::KeyDown: input_.keyDown(e.key); break;
      case T::KeyUp: input_.keyUp(e.key); break;
      case T::PointerDown: input_.pointerDown(e.button, point); break;
      case T::PointerUp: input_.pointerUp(e.button, point); break;
      case T::PointerMove: input_.pointerMove(point); break;
      case T::Accelerometer:
        // On release no reading is written; turning emulation back on lets the tilt emulator
        // supply the next one.
        if (!e.release) input_.setAcceleration(e.value);
        input_.setAccelerationEmulated(e.release);
        break;
      case T::Joystick:
        input_.setJoystickOverride(e.release ? std::nullopt : std::optional<Vec2>(point));
        break;
      case T::GamepadDown: input_.buttonDown(e.gamepadButton); break;
      case T::GamepadUp: input_.buttonUp(e.gamepadButton); break;
      case T::FocusLost: input_.loseFocus(); break;
      case T::Call: call(e); break;
    }
  }
}

// A call that finds no entity or operation is logged and playback goes on.
void ScriptedInput::call(const InputEvent& e) {
  Entity* target = world_.find(e.entity);
  if (!target) {
    world_.log().write("input: no active entity named " + e.entity);
  } else if (!world_.callOperation(*target, e.component, e.operation, e.argument)) {
    world_.log().write("input: " + e.entity + " has no operation " +
                       (e.component.empty() ? "" : e.component + ".") + e.operation);
  }
}

}  // namespace rs
