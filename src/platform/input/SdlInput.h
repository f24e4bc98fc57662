#pragma once
// The window's input backend: turns SDL's events into rs::Input: keyboard (Escape and the
// Android back key are the back key), mouse, touch fingers, the first game controller and the
// accelerometer sensor. Without a sensor the input pipeline emulates the accelerometer.
//
// The window hands over every event it polls (queue()); the pipeline's poll() then applies
// them in order, as the first step of the frame, after the previous frame's edges are gone.

#include <cstdint>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSettings.h"

union SDL_Event;
// SDL's own type names, declared here so the header needs no SDL include.
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)
struct _SDL_Sensor;          // NOLINT(bugprone-reserved-identifier)

namespace rs {

class SdlInput : public InputBackend {
 public:
  // Only the device choices of `settings` apply here (useSensor, openDevices).
  explicit SdlInput(Input& input, const InputSettings& settings);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Keeps an event for the next poll.
  void queue(const SDL_Event& event);
  // Applies the queued events.
  void poll(const InputClock& clock) override;
  // Applies one event now.
  void handleEvent(const SDL_Event& event);

  // Size of the window in SDL's event coordinates, when it differs from the screen size in
  // pixels (high-DPI screens); zero means the same.
  void setWindowSize(const Vec2& size) { windowSize_ = size; }
  bool hasSensor() const { return sensor_ != nullptr; }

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
  std::vector<SDL_Event> queued_;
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
