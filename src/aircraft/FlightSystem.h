#pragma once
// The aircraft flight package's flight model, flown by other components with axis and turn
// values. An aeroplane pushes itself along its nose, its wings lift it with the square of its
// airspeed (at `speed`, in level flight, exactly its weight) and the air holds it back, so a
// full throttle settles at `speed`. Rolling tilts the lift and turns it; the turn value yaws.
// A helicopter (`helicopter`) lifts its weight at any speed: it hovers, tilts to move, turns
// on the spot and climbs with LiftControl. Switched off it adds nothing: the body keeps its
// speed and, once its gravity is on, falls along its path.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class Rigidbody;

class FlightSystem : public Component {
 public:
  float speed = 20.0f;     // cruise: units per second along the nose at full throttle
  float rollRate = 90.0f;  // degrees per second at full axis
  float pitchRate = 45.0f;
  float turnRate = 45.0f;     // yaw, degrees per second at full turn
  bool SimpleControl = true;  // simple control levels the wings when the stick is centred
  Vec3 fixedAxes{0.0f, 0.0f, 1.0f};
  float thrust = 12.0f;   // push along the nose at full throttle, units per second squared
  float throttle = 1.0f;  // 0..1
  bool helicopter = false;
  float maxTilt = 20.0f;    // helicopter: pitch and roll at full axis, degrees
  float climbSpeed = 6.0f;  // helicopter: climb at full LiftControl, units per second
  // false: switched off from the start until another component switches it on (a parked
  // carrier jet, a gunship on the ground).
  bool startOn = true;

  void AxisControl(const Vec2& axis) { axis_ = glm::clamp(axis, Vec2(-1.0f), Vec2(1.0f)); }
  void TurnControl(float turn) { turn_ = std::clamp(turn, -1.0f, 1.0f); }
  void FixAxes(const Vec3& axes) { fixedAxes = axes; }
  // Helicopter only: climb (positive) or sink; 0 holds the height.
  void LiftControl(float lift) { lift_ = std::clamp(lift, -1.0f, 1.0f); }
  const Vec2& axis() const { return axis_; }
  float turn() const { return turn_; }
  float lift() const { return lift_; }

  // World velocity it flies at: the body's, or its own when it moves its transform.
  Vec3 velocity() const;
  // Speed along the nose.
  float airspeed() const;

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onDisable() override;

 private:
  void launch();
  // Returns the flight path turned with the yaw.
  Vec3 turnAeroplane(float step, Vec3 velocity);
  void turnHelicopter(float step);
  Vec3 aeroplaneForces(const Vec3& velocity, const Vec3& gravity) const;
  Vec3 helicopterForces(const Vec3& velocity, const Vec3& gravity) const;

  Vec2 axis_{0.0f};
  float turn_ = 0.0f;
  float lift_ = 0.0f;
  Vec3 velocity_{0.0f};         // without a body
  float heading_ = 0.0f;        // helicopter yaw, degrees
  bool launchPending_ = false;  // first step after being switched on
};

}  // namespace rs
