#pragma once
// The aircraft flight package's flight model: an arcade flight that other components drive
// with axis and turn values, and enable or disable. It flies forward at `speed`, rolls and
// pitches with the axis, and yaws with the turn value. Switched off, it hands its speed to
// its entity's rigid body, so a dead aircraft falls on along its path.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class FlightSystem : public Component {
 public:
  float speed = 20.0f;          // units per second along the nose
  float rollRate = 90.0f;       // degrees per second at full axis
  float pitchRate = 45.0f;
  float turnRate = 45.0f;
  bool SimpleControl = true;    // simple control levels the wings when the stick is centred
  Vec3 fixedAxes{0.0f, 0.0f, 1.0f};

  void AxisControl(const Vec2& axis) { axis_ = glm::clamp(axis, Vec2(-1.0f), Vec2(1.0f)); }
  void TurnControl(float turn) { turn_ = std::clamp(turn, -1.0f, 1.0f); }
  void FixAxes(const Vec3& axes) { fixedAxes = axes; }
  const Vec2& axis() const { return axis_; }
  float turn() const { return turn_; }

  void fixedUpdate() override;
  void onDisable() override;

 private:
  Vec2 axis_{0.0f};
  float turn_ = 0.0f;
};

}  // namespace rs
