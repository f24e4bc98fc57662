#pragma once
// Settings of the desktop input: how the emulated accelerometer reads keys, the mouse and a
// gamepad stick. The phone's tilt is imitated as a device tilted by up to `maxTiltDegrees`
// sideways (x) and forwards (y).

#include "platform/input/Input.h"

namespace rs {

// The range of the player's tilt sensitivity setting.
inline constexpr float kMinTiltSensitivity = 0.1f;
inline constexpr float kMaxTiltSensitivity = 5.0f;

struct InputSettings {
  // Use the device's accelerometer when it has one.
  bool useSensor = true;
  // Open game controllers and sensors (off for tests that feed events by hand).
  bool openDevices = true;

  // Scales the emulated tilt; 1 tilts the device by maxTiltDegrees at full input.
  float tiltSensitivity = 1.0f;
  float maxTiltDegrees = 30.0f;
  // How fast the emulated tilt follows its input, per second (higher is snappier).
  float tiltSmoothing = 8.0f;
  // Emulation sources: arrows and WASD; dragging with the right mouse button; a stick.
  bool tiltFromKeys = true;
  bool tiltFromMouse = true;
  bool tiltFromGamepad = true;
  // Pixels of right-drag for full tilt.
  float mouseTiltPixels = 200.0f;
  GamepadAxis tiltStickX = GamepadAxis::RightX;
  GamepadAxis tiltStickY = GamepadAxis::RightY;
  float stickDeadZone = 0.15f;
};

}  // namespace rs
