#pragma once
// One wheel of a four-wheeled vehicle, on an entity below the vehicle's rigid body. The wheel
// hangs from its entity's position (plus `center`) and casts down for the ground.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class PhysicsWorld;
namespace physics_detail {
struct Impl;
struct WheelRecord;
}  // namespace physics_detail

class WheelCollider : public Component {
 public:
  Vec3 center{0.0f};
  float radius = 0.5f;
  float suspensionDistance = 0.3f;    // rest length of the spring
  float suspensionStiffness = 20.0f;  // per unit of body mass
  float suspensionDamping = 2.3f;
  float frictionSlip = 2.0f;
  float motorTorque = 0.0f;  // newton metres, positive drives forward
  float brakeTorque = 0.0f;
  float steerAngle = 0.0f;  // degrees about the body's up axis, positive turns right

  // World pose of the wheel model: position at the wheel's centre, rotation with steering and
  // rolling. Falls back to the entity's own pose when the wheel is not simulated.
  void getWorldPose(Vec3& position, Quat& rotation) const;
  bool isGrounded() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  PhysicsWorld* physics_ = nullptr;
  physics_detail::WheelRecord* record_ = nullptr;
};

}  // namespace rs
