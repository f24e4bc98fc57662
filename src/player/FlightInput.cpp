#include "player/FlightInput.h"

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/TouchJoystick.h"

namespace rs {

int controlScheme(const Component& reader) {
  const Preferences* prefs = reader.services().prefs;
  return prefs ? prefs->getInt("controler", 0) : 0;
}

Vec2 joystickDeflection(const Component& reader) {
  if (const Input* input = reader.services().input; input && input->joystickOverride()) {
    return *input->joystickOverride();
  }
  const TouchJoystick* stick = TouchJoystick::current.get();
  return stick && stick->isActiveAndEnabled() ? stick->deflection() : Vec2(0.0f);
}

}  // namespace rs
