/*
 * Routes reads, writes and pushes to the Bullet body in record_, or to fields on the component
 * while record_ is null. The public force methods turn their input into world-axis vectors and end
 * in applyForce or applyTorque, which map each ForceMode to a Bullet call and then wake the body.
 * The lifecycle hooks join and leave the physics world.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

using physics_detail::toBt;
using physics_detail::toVec3;

namespace {

// A NaN handed to Bullet spreads to everything the body touches; such inputs are dropped.
bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Vec3 Rigidbody::velocity() const {
  // Bullet changes the velocity as it simulates, so velocity_ is read only while there is no
  // record.
  return record_ ? toVec3(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
  if (!finite(v)) return;
  velocity_ = v;
  sleeping_ = false;
  if (!record_) return;
  record_->body->setLinearVelocity(toBt(v));
  // Bullet does not move a sleeping body, so a new velocity needs the forced wake to show.
  record_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return record_ ? toVec3(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  if (!finite(w)) return;
  angularVelocity_ = w;
  sleeping_ = false;
  if (!record_) return;
  record_->body->setAngularVelocity(toBt(w));
  record_->body->activate(true);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) { applyForce(force, mode); }

void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) {
  // Only the rotation is applied, so the entity's scale and position do not alter the force's
  // size.
  applyForce(transform().rotation() * force, mode);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) { applyTorque(torque, mode); }

void Rigidbody::addRelativeTorque(const Vec3& torque, ForceMode mode) {
  applyTorque(transform().rotation() * torque, mode);
}

void Rigidbody::addExplosionForce(float strength, const Vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
  const Vec3 position = transform().position();
  const float distance = glm::length(position - centre);
  float falloff = 1.0f;
  if (radius > 0.0f) {
    if (distance >= radius) return;
    // With strength 100, radius 10 and distance 4 the falloff is 0.6, a push of 60.
    falloff = 1.0f - distance / radius;
  }
  // Distance uses the real centre, direction the lowered one: a body 3 to the side with
  // upwardsModifier 4 is pushed along (0.6, 0.8).
  Vec3 direction = normalizedOrZero(position - (centre - axis::up * upwardsModifier));
  // A body exactly on the apparent centre has no direction of its own, so it goes straight up.
  if (direction == Vec3(0.0f)) direction = axis::up;
  applyForce(direction * (strength * falloff), mode);
}

void Rigidbody::applyForce(const Vec3& force, ForceMode mode) {
  if (isKinematic || !finite(force)) return;
  // The floor keeps the divisions below finite for a zero mass; a negative or NaN mass also ends
  // up here.
  const float m = mass > 1e-4f ? mass : 1e-4f;
  if (!record_) {
    // Outside the world only the modes that change velocity at once are kept.
    if (mode == ForceMode::Impulse) velocity_ += force / m;
    if (mode == ForceMode::VelocityChange) velocity_ += force;
    return;
  }
  btRigidBody& b = *record_->body;
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(toBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass when it integrates, so multiplying first cancels it.
      b.applyCentralForce(toBt(force * m));
      break;
    case ForceMode::Impulse:
      // Changes velocity at once: an impulse of 10 on mass 2 adds 5.
      b.setLinearVelocity(b.getLinearVelocity() + toBt(force / m));
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + toBt(force));
      break;
  }
  sleeping_ = false;
  b.activate(true);
}

void Rigidbody::applyTorque(const Vec3& torque, ForceMode mode) {
  // Unlike applyForce, this keeps nothing for a body outside the world, whatever the mode.
  if (isKinematic || !record_ || !finite(torque)) return;
  btRigidBody& b = *record_->body;
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(toBt(torque));
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(toBt(torque));
      break;
    case ForceMode::Acceleration: {
      // Angular acceleration whatever the inertia: the velocity it gives over one step.
      const float step = record_->dampingStep > 0.0f ? record_->dampingStep : 0.02f;
      // With a step of 0.02, an acceleration of 10 adds 0.2 radians per second.
      b.setAngularVelocity(b.getAngularVelocity() + toBt(torque * step));
      break;
    }
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + toBt(torque));
      break;
  }
  sleeping_ = false;
  b.activate(true);
}

void Rigidbody::sleep() {
  sleeping_ = true;
  velocity_ = Vec3(0.0f);
  angularVelocity_ = Vec3(0.0f);
  if (!record_) return;
  btRigidBody& b = *record_->body;
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  // Forces gathered since the last step would otherwise move the body once it wakes.
  b.clearForces();
  // A body marked DISABLE_DEACTIVATION is stopped but keeps its state, so isSleeping stays false
  // for it.
  if (b.getActivationState() != DISABLE_DEACTIVATION) {
    b.setActivationState(ISLAND_SLEEPING);
    b.setDeactivationTime(1.0f);  // stays asleep until something wakes it
  }
}

void Rigidbody::wakeUp() {
  sleeping_ = false;
  if (record_) record_->body->activate(true);
}

bool Rigidbody::isSleeping() const {
  if (!record_) return sleeping_;
  // Bullet puts bodies to sleep and wakes them by itself, so its state outranks sleeping_ here.
  return record_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::onEnable() {
  if (PhysicsWorld* physics = services().physics) physics->addBody(*this);
}

void Rigidbody::onDisable() {
  // physics_ is null for a body that never joined a world, and then there is nothing to remove.
  if (physics_) physics_->removeBody(*this);
}

void Rigidbody::onDestroy() {
  if (physics_) physics_->removeBody(*this);
}

}  // namespace rs
