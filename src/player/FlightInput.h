#pragma once
// What the flight and its HUD read from the player's devices and settings.

#include "platform/math/Math.h"

namespace rs {

class Component;

// The "controler" preference: 0 is the tilt scheme, anything else the joystick scheme.
int controlScheme(const Component& reader);
// The device's accelerometer in g; a device lying level when there is no input.
Vec3 accelerometer(const Component& reader);
// The on-screen stick's deflection (-1..1, 0 released); a scripted override wins.
Vec2 joystickDeflection(const Component& reader);

}  // namespace rs
