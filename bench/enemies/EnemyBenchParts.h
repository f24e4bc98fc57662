#pragma once
// What the enemy benches share: the frame, the hull's strike counter, the timed physics step
// and the per-frame figure of a measured span.

#include <chrono>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs::bench {

using Clock = std::chrono::steady_clock;

inline constexpr double kFrame = 0.02;  // one physics step per frame
inline constexpr float kPi = 3.14159265f;

// Counts what strikes the helicopter, as its hull would.
class StrikeCounter : public Component {
 public:
  int strikes = 0;
  void onCollisionEnter(const Collision& /*collision*/) override { ++strikes; }
};

// The physics world, with the time spent in its steps kept.
class TimedPhysics : public FixedStepper {
 public:
  PhysicsWorld physics;
  Clock::duration stepping{};

  void fixedStep(float step) override {
    const Clock::time_point begin = Clock::now();
    physics.fixedStep(step);
    stepping += Clock::now() - begin;
  }
};

inline double microsecondsPerFrame(Clock::duration span, std::int64_t frames) {
  return frames ? std::chrono::duration<double, std::micro>(span).count() / static_cast<double>(frames)
                : 0.0;
}

}  // namespace rs::bench
