#pragma once
// A searchlight of a night base: its entity (the lamp with a spot Light) sweeps to and fro
// between two headings; when the target (the player's helicopter) comes inside its cone and
// range it locks on and follows him until he gets out of it, then goes back to sweeping.
// It only shows where he is: it does no harm.

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class Searchlight : public Component {
 public:
  float fromAngle = -60.0f;   // degrees of heading from the lamp's rest pose
  float toAngle = 60.0f;
  float sweepSpeed = 20.0f;   // degrees per second while sweeping
  float turnSpeed = 45.0f;    // degrees per second while following or turning back
  float range = 0.0f;         // reach; 0 takes the Light's range
  float coneAngle = 0.0f;     // full cone in degrees; 0 takes the Light's spot angle
  std::string targetTag = "P";  // the player's helicopter

  void start() override;
  void update() override;

  bool locked() const { return static_cast<bool>(target_); }
  float sweepAngle() const { return angle_; }

 private:
  bool sees(const Entity& target) const;

  Quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<Entity> target_;
  float angle_ = 0.0f;
  float direction_ = 1.0f;
  float reach_ = 0.0f;
  float halfCone_ = 15.0f;
};

}  // namespace rs
