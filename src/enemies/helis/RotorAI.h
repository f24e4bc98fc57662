#pragma once
// Spins a rotor model about one of its own axes at the speed its helicopter gives it; the
// other two angles stay as the model was built.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class RotorAI : public Component {
 public:
  enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };
  static constexpr float kMaxSpeed = 3000.0f;  // degrees per second

  Axis RotateAxis = Axis::Y;
  float _rotarSpeed = 0.0f;  // NOLINT(bugprone-reserved-identifier): the rotor's own name
  float rotateDegree = 0.0f;
  Vec3 OriginalRotate{0.0f};

  float RotarSpeed() const { return _rotarSpeed; }
  void setRotarSpeed(float degreesPerSecond);

  void start() override;
  void update() override;
};

}  // namespace rs
