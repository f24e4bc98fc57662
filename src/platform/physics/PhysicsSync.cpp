// Transforms in and out of the simulation around each step.

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"

namespace rs::physics_detail {

namespace {

bool nearlyEqual(const btTransform& a, const btTransform& b) {
  constexpr float kEps = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kEps * kEps) return false;
  const btQuaternion qa = a.getRotation();
  const btQuaternion qb = b.getRotation();
  return std::abs(std::abs(qa.dot(qb)) - 1.0f) < kEps;
}

bool finite(const btTransform& t) {
  const btVector3& p = t.getOrigin();
  const btQuaternion q = t.getRotation();
  return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()) &&
         std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z()) &&
         std::isfinite(q.w());
}

}  // namespace

void Impl::pushTransforms() {
  // Settings changed in the components since the last step.
  for (auto& rec : bodies) {
    BodyRecord& body = *rec;
    const Rigidbody& rb = *body.component;
    if (rb.isKinematic != body.kinematic || rb.mass != body.mass ||
        rb.entity().layer() != body.tag.layer) {
      body.rebuild = true;
      structureDirty = true;
    }
  }
  for (auto& rec : colliders) {
    ColliderRecord& c = *rec;
    const Collider& comp = *c.component;
    const std::uint32_t stamp = chainStamp(comp.entity(), nullptr);
    const bool moved = stamp != c.stamp;
    // Shape, trigger flag, layer or parent (so maybe its body) changed: set the collider up
    // again. Its touching pairs stay, so a growing blast does not re-enter what it touches.
    if (comp.isTrigger != c.trigger || comp.entity().layer() != c.tag.layer ||
        comp.entity().parent() != c.parent || !(comp.shapeDesc() == c.desc) ||
        (moved && glm::abs(comp.transform().lossyScale()) != c.scale)) {
      c.dirty = true;
      structureDirty = true;
    }
  }
  resolve();

  for (auto& rec : bodies) {
    BodyRecord& body = *rec;
    const Rigidbody& rb = *body.component;
    btRigidBody& b = *body.body;
    if (rb.useGravity != body.gravity) applyGravity(body);
    if (rb.drag != body.drag || rb.angularDrag != body.angularDrag || step != body.dampingStep) {
      applyDamping(body);
    }
    const std::uint32_t stamp = chainStamp(rb.entity(), nullptr);
    if (stamp != body.stamp) {
      body.stamp = stamp;
      const btTransform pose = entityPose(rb.entity());
      if (!finite(pose)) {
        // A broken pose (NaN from a zero-length direction somewhere) would poison Bullet's
        // broadphase: the body stays where it was and, when dynamic, writes that back.
        if (!badPoseLogged) rb.log("physics: ignored a non-finite pose of " + rb.entity().name());
        badPoseLogged = true;
        b.activate(true);
      } else {
        // Code moved the body: a teleport for dynamic bodies; kinematic ones get the velocity
        // of the move from Bullet, so they push what they sweep into.
        b.setWorldTransform(pose);
        if (body.dynamic()) {
          b.setInterpolationWorldTransform(pose);
          b.activate(true);
        }
      }
    }
    body.preStepVelocity = toVec3(b.getLinearVelocity());
    body.preStepPose = b.getWorldTransform();
  }

  for (auto& rec : colliders) {
    ColliderRecord& c = *rec;
    const Entity& e = c.component->entity();
    const std::uint32_t stamp = chainStamp(e, nullptr);
    if (c.body) {
      if (stamp != c.stamp) {
        c.stamp = stamp;
        const btTransform local =
            entityPose(c.body->component->entity()).inverse() * entityPose(e) * c.shapeOffset;
        if (finite(local) && !nearlyEqual(local, c.local)) {
          c.local = local;
          if (c.childIndex >= 0) c.body->shape->updateChildTransform(c.childIndex, local, true);
        }
      }
      if (c.inWorld) c.object->setWorldTransform(c.body->body->getWorldTransform() * c.local);
    } else if (stamp != c.stamp && c.inWorld) {
      // A static collider moved by code: place it and let it be tested again.
      c.stamp = stamp;
      const btTransform pose = entityPose(e) * c.shapeOffset;
      if (finite(pose)) {
        c.object->setWorldTransform(pose);
        world.updateSingleAabb(c.object.get());
        c.object->forceActivationState(ACTIVE_TAG);
      }
    }
  }
}

void Impl::pullTransforms() {
  for (auto& rec : bodies) {
    BodyRecord& body = *rec;
    if (!body.dynamic() || !body.body->isActive()) continue;
    Transform& t = body.component->entity().transform();
    const btTransform& pose = body.body->getWorldTransform();
    t.setPositionAndRotation(toVec3(pose.getOrigin()), toQuat(pose.getRotation()));
    body.stamp = chainStamp(body.component->entity(), nullptr);
  }
}

}  // namespace rs::physics_detail
