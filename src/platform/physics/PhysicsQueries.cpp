// Ray casts.

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayFilter.h"

namespace rs::physics_detail {

bool RayFilter::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  if (!tag) return false;
  if (skipBody_ && tag->body == skipBody_) return false;
  if (tag->collider) {
    if (skipTriggers_ && tag->trigger) return false;
    return (mask_ & layerBit(tag->collider->component->entity().layer())) != 0;
  }
  return true;  // a compound: its children are checked one by one
}

btScalar RayFilter::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                    bool normalInWorldSpace) {
  const auto* tag = static_cast<const ObjectTag*>(result.m_collisionObject->getUserPointer());
  ColliderRecord* hit = colliderMet(*tag, result.m_localShapeInfo);
  if (!hit || (mask_ & layerBit(hit->component->entity().layer())) == 0)
    return m_closestHitFraction;
  collider = hit;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace rs::physics_detail

namespace rs {

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, LayerMask mask) {
  using namespace physics_detail;
  const float length = glm::length(direction);
  if (!(length > 1e-12f) || !(maxDistance > 0.0f) || mask == 0) return std::nullopt;
  impl_->resolve();
  const float reach = std::min(maxDistance, kMaxRayLength);
  const Vec3 dir = direction / length;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + dir * reach);
  RayFilter ray(from, to, mask);
  impl_->world.rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.collider) return std::nullopt;
  RaycastHit hit;
  hit.collider = ray.collider->component;
  hit.entity = &hit.collider->entity();
  hit.point = toVec3(ray.m_hitPointWorld);
  hit.distance = ray.m_closestHitFraction * reach;
  hit.normal = normalizedOrZero(toVec3(ray.m_hitNormalWorld));
  return hit;
}

}  // namespace rs
