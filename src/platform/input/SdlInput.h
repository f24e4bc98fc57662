#pragma once
// Turns SDL's events into rs::Input: keyboard (Escape and the Android back key are the back
// key), mouse, touch fingers, the first game controller and the accelerometer sensor. Without
// a sensor it emulates the accelerometer from keys, right-drag or a stick.
//
// Each frame: beginFrame(), handleEvent() for every polled event, endFrame(unscaled dt).

#include <cstdint>
#include <memory>

#include "platform/input/Input.h"
#include "platform/input/InputSettings.h"
#include "platform/input/TiltEmulator.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace rs {

class SdlInput {
 public:
  explicit SdlInput(Input& input, const InputSettings& settings);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void beginFrame();
  void handleEvent(const SDL_Event& event);
  void endFrame(float unscaledDt);

  // Size of the window in SDL's event coordinates, when it differs from the screen size in
  // pixels (high-DPI screens); zero means the same.
  void setWindowSize(const Vec2& size) { windowSize_ = size; }
  bool hasSensor() const { return sensor_ != nullptr; }
  // The options screen changes sensitivity and sources while running; the device choices
  // (useSensor, openDevices) apply at construction only.
  const InputSettings& settings() const { return settings_; }
  void setSettings(const InputSettings& settings);
  const TiltEmulator& tiltEmulator() const { return tilt_; }

 private:
  Vec2 toPixels(float x, float y) const;
  Vec2 fingerToPixels(float x, float y) const;
  void openFirstController();
  void closeController();
  void openSensor();
  void releaseEverything();
  void triggerAsButton(GamepadAxis axis, GamepadButton button, float value);

  Input& input_;
  InputSettings settings_;
  TiltEmulator tilt_;
  Vec2 windowSize_{0.0f};
  _SDL_GameController* controller_ = nullptr;
  std::int32_t controllerId_ = -1;
  _SDL_Sensor* sensor_ = nullptr;
  std::int32_t sensorId_ = -1;
  std::int64_t primaryFinger_ = -1;
  bool hasPrimaryFinger_ = false;
  bool subsystemsStarted_ = false;
};

}  // namespace rs
