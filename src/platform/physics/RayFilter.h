#pragma once
// Closest-hit ray callback that tells compound children apart and filters by the entity layer
// of each collider. Physics-internal.

#include <btBulletDynamicsCommon.h>

#include "BulletCollision/NarrowPhaseCollision/btRaycastCallback.h"

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsRecords.h"

namespace rs::physics_detail {

class RayFilter : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayFilter(const btVector3& from, const btVector3& to, LayerMask mask)
      : ClosestRayResultCallback(from, to), mask_(mask) {
    // Bullet's default ray against a convex shape is approximate and misses big boxes (the
    // sea) altogether on a short ray, such as a wheel's: take the exact one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Wheels look for ground: no triggers, never their own body.
  void skipTriggersAndBody(const BodyRecord* body) {
    skipTriggers_ = true;
    skipBody_ = body;
  }

  // Ground finders look at the scenery alone: nothing that rides on a rigid body.
  void skipTriggersAndBodies() {
    skipTriggers_ = true;
    skipBodies_ = true;
  }

  ColliderRecord* collider = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override;

 private:
  LayerMask mask_;
  bool skipTriggers_ = false;
  bool skipBodies_ = false;
  const BodyRecord* skipBody_ = nullptr;
};

// Casts `ray` from `from` to `to` through `world`. Boxes that stand on their own (static
// colliders, triggers) are met by an exact slab test: Bullet's iterative test misses a box
// thousands of units wide (the sea) on a short ray away from its centre, as a wheel's is.
// Every other shape goes through Bullet's own test. A ray that starts inside a box does not
// meet it, as with Bullet's.
void castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, RayFilter& ray);

}  // namespace rs::physics_detail
