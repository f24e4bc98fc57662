#pragma once
// Imitates a phone's accelerometer on a desktop: keys, a right-mouse drag or a gamepad stick
// give a tilt input in -1..1 per axis, smoothed over time and turned into the gravity reading
// (in g) of a device tilted that far. Level reads (0, 0, -1); tilting right gives positive x,
// tilting forward (nose down) positive y.

#include "platform/input/Input.h"
#include "platform/input/InputSettings.h"

namespace rs {

class TiltEmulator {
 public:
  explicit TiltEmulator(const InputSettings& settings) : settings_(settings) {}

  const InputSettings& settings() const { return settings_; }
  void setSettings(const InputSettings& settings) { settings_ = settings; }

  // Reads this frame's input and moves the smoothed tilt; `dt` is unscaled seconds.
  void update(const Input& input, float dt);
  // Writes the reading into the input and marks it emulated.
  void apply(Input& input) const;

  // The smoothed tilt input, -1..1 per axis before sensitivity.
  const Vec2& tilt() const { return tilt_; }
  // The reading for a tilt input.
  static Vec3 gravityFor(const Vec2& tilt, const InputSettings& settings);
  // The player's sensitivity (Input::tiltTuning) scales on top of the settings' own.
  Vec3 reading() const { return gravityFor(tilt_ * playerScale_, settings_); }

 private:
  Vec2 target(const Input& input);

  InputSettings settings_;
  Vec2 tilt_{0.0f};
  float playerScale_ = 1.0f;
  Vec2 dragStart_{0.0f};
  bool dragging_ = false;
};

}  // namespace rs
