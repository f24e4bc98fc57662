#pragma once
// The clocks of one world. Frame time is real elapsed time, clamped, times the time scale;
// physics steps consume scaled time in fixed steps; game time sums scaled frame times.

#include <cstdint>

namespace rs {

class Time {
 public:
  // Frame time as seen by the current hook: the fixed step inside physics steps.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float smoothDeltaTime() const { return smoothDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float timeScale() const { return timeScale_; }
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  // Game time in seconds: inside physics steps the time of the step being run.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  std::int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Negative scales are treated as 0.
  void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
  // Steps shorter than a millisecond are not allowed: they would stall the frame.
  void setFixedDeltaTime(float step) { fixedDeltaTime_ = step < 0.001f ? 0.001f : step; }
  void setMaximumDeltaTime(float limit) { maximumDeltaTime_ = limit; }

 private:
  friend class World;

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float smoothDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = 0.02f;
  float timeScale_ = 1.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace rs
