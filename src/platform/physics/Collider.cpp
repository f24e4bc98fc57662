#include "platform/physics/Collider.h"

#include "platform/core/Entity.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

Rigidbody* Collider::attachedRigidbody() const {
  return record_ && record_->body ? record_->body->component : nullptr;
}

void Collider::onEnable() {
  if (PhysicsWorld* physics = services().physics) physics->addCollider(*this);
}

// Leaves the world at once: no exit is reported for what it touched.
void Collider::onDisable() {
  if (physics_) physics_->removeCollider(*this);
}

void Collider::onDestroy() {
  if (physics_) physics_->removeCollider(*this);
}

}  // namespace rs
