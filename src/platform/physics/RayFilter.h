#pragma once
// Closest-hit ray callback that tells compound children apart and filters by the entity layer
// of each collider. Physics-internal.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsRecords.h"

namespace rs::physics_detail {

class RayFilter : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayFilter(const btVector3& from, const btVector3& to, LayerMask mask)
      : ClosestRayResultCallback(from, to), mask_(mask) {}

  // Wheels look for ground: no triggers, never their own body.
  void skipTriggersAndBody(const BodyRecord* body) {
    skipTriggers_ = true;
    skipBody_ = body;
  }

  ColliderRecord* collider = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override;

 private:
  LayerMask mask_;
  bool skipTriggers_ = false;
  const BodyRecord* skipBody_ = nullptr;
};

}  // namespace rs::physics_detail
