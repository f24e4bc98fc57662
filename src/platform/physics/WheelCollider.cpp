/*
 * Reports a wheel's pose and ground contact from its physics record, and ties its place in the
 * physics world to the component's lifecycle.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/core/Entity.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
  // A record alone is not enough: its pose counts only once it is marked simulated.
  if (record_ && record_->simulated) {
    position = record_->position;
    rotation = record_->rotation;
    return;
  }
  position = transform().transformPoint(center);
  rotation = transform().rotation();
}

bool WheelCollider::isGrounded() const {
  return record_ && record_->simulated && record_->grounded;
}

void WheelCollider::onEnable() {
  if (PhysicsWorld* physics = services().physics) physics->addWheel(*this);
}

void WheelCollider::onDisable() {
  if (physics_) physics_->removeWheel(*this);
}

void WheelCollider::onDestroy() {
  if (physics_) physics_->removeWheel(*this);
}

}  // namespace rs
