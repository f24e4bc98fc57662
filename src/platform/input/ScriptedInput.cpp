/*
 * Drives the shared Input and World from a list of timed events through one cursor, next_, which
 * only moves forward. On each poll(), due() decides how far the cursor may go, and apply() turns
 * every event it passes into a change of the input state or, through call(), an entity operation.
 * When following frames, nextFrame() must be asked before the poll() of the same frame, since
 * poll() consumes the frame event it reads.
 */
#include "platform/input/ScriptedInput.h"

#include <optional>
#include <utility>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"

namespace rs {

ScriptedInput::ScriptedInput(InputScript script, Input& input, World& world)
    : script_(std::move(script)), input_(input), world_(world) {}

// Looks ahead from next_ without moving it, so repeated calls before a poll give the same frame.
std::optional<ScriptedFrame> ScriptedInput::nextFrame() const {
  if (!followFrames_) return std::nullopt;
  const auto& events = script_.events();
  for (std::size_t i = next_; i < events.size(); ++i) {
    if (events[i].type == InputEvent::Type::Frame) {
      return ScriptedFrame{events[i].seconds, events[i].still};
    }
  }
  return std::nullopt;
}

bool ScriptedInput::due(const InputEvent& e, const InputClock& clock, bool& frameTaken) const {
  if (followFrames_ && script_.hasFrames()) {
    // One recorded frame per frame: stop at the next frame's start.
    if (e.type != InputEvent::Type::Frame) return true;
    // With frame, key_down, frame, key_up queued, the first poll takes the frame and the key_down,
    // then stops here; the second frame stays at next_ for the next poll.
    if (frameTaken) return false;
    frameTaken = true;
    return true;
  }
  // Frame times are float sums: allow for their rounding.
  constexpr double kSlack = 1e-6;
  // An event at 2.0 still applies when the summed clock reads 1.9999995, instead of slipping to
  // the next frame.
  return e.at <= clock.unscaledTime + kSlack;
}

void ScriptedInput::poll(const InputClock& clock) {
  const auto& events = script_.events();
  now_ = clock.unscaledTime;
  bool frameTaken = false;
  while (next_ < events.size() && due(events[next_], clock, frameTaken)) {
    const InputEvent& e = events[next_++];
    apply(e);
    // The closing event moves the cursor, so finished() can turn true, but leaves played_ and
    // lastPlayedAt_ alone.
    if (e.type == InputEvent::Type::End) continue;
    ++played_;
    lastPlayedAt_ = e.at;
  }
}

void ScriptedInput::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  const Vec2 point(e.value.x, e.value.y);
  switch (e.type) {
    case T::KeyDown: input_.keyDown(e.key); break;
    case T::KeyUp: input_.keyUp(e.key); break;
    case T::PointerDown: input_.pointerDown(e.button, point); break;
    case T::PointerUp: input_.pointerUp(e.button, point); break;
    case T::PointerMove: input_.pointerMove(point); break;
    case T::Accelerometer:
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
    case T::TouchDown: input_.touchDown(e.touchId, point); break;
    case T::TouchMove: input_.touchMove(e.touchId, point); break;
    case T::TouchUp: input_.touchUp(e.touchId, point); break;
    case T::Wheel: input_.addMouseWheel(point); break;
    case T::GamepadAxisMove: input_.setAxis(e.axis, e.value.x); break;
    case T::GamepadConnected: input_.setGamepadConnected(!e.release); break;
    case T::Screen: input_.setScreenSize(point); break;
    case T::Frame:  // the runner has timed the frame by it already
    case T::End: break;
  }
}

void ScriptedInput::call(const InputEvent& e) {
  // Recorded before the lookup, so a call that finds no entity or operation is written down as
  // well.
  if (recorder_) recorder_->recordCall(e, now_);
  Entity* target = world_.find(e.entity);
  if (!target) {
    world_.log().write("input: no active entity named " + e.entity);
  } else if (!world_.callOperation(*target, e.component, e.operation, e.argument)) {
    world_.log().write("input: " + e.entity + " has no operation " +
                       (e.component.empty() ? "" : e.component + ".") + e.operation);
  }
}

}  // namespace rs
