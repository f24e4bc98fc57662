/*
 * Reads the control setting and the devices through the services of the component passed in, and
 * falls back to a neutral value where a source is missing: scheme 0, a level device, a centred
 * stick.
 */
#include "player/FlightInput.h"

#include "economy/KeyTable.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/TouchJoystick.h"

namespace rs {

int controlScheme(const Component& reader) {
  const Preferences* prefs = reader.services().prefs;
  return prefs ? prefs->getInt(keys::controler, 0) : 0;
}

Vec3 accelerometer(const Component& reader) {
  const Input* input = reader.services().input;
  return input ? input->acceleration() : Vec3(0.0f, 0.0f, -1.0f);
}

Vec2 joystickDeflection(const Component& reader) {
  // A scripted override is returned as it stands, even with no stick on screen.
  if (const Input* input = reader.services().input; input && input->joystickOverride()) {
    return *input->joystickOverride();
  }
  const TouchJoystick* stick = TouchJoystick::current.get();
  return stick && stick->isActiveAndEnabled() ? stick->deflection() : Vec2(0.0f);
}

}  // namespace rs
