// Ray casts.

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayFilter.h"
#include "platform/physics/Rigidbody.h"

namespace rs::physics_detail {

// Settles what one Bullet object can settle. An object with its own collider is judged here by
// that collider's layer, while a body's compound passes whole, since its children may sit on
// different layers and addSingleResult tests the one that was hit.
bool RayFilter::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  if (!tag) return false;
  if (skipBody_ && tag->body == skipBody_) return false;
  // Goes by the tag's body, not by how it moves, so kinematic bodies and triggers riding on a body
  // are left out too.
  if (skipBodies_ && tag->body) return false;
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
  // Handing back the unchanged closest fraction leaves the ray at its present length, so a
  // rejected child does not hide what lies behind it.
  if (!hit || (mask_ & layerBit(hit->component->entity().layer())) == 0)
    return m_closestHitFraction;
  // Stored together with the base class's fraction, point and normal, so that the collider belongs
  // to the hit they describe.
  collider = hit;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

namespace {

// The broadphase walk of one ray, with boxes met exactly.
class BoxExactRay : public btBroadphaseRayCallback {
 public:
  // Fills the fields Bullet's tree walk reads. A ray from (0,0,0) to (0,0,10) gets the direction
  // (0,0,1), an inverse of 1 on z with BT_LARGE_FLOAT on x and y, and a length of 10. The two ends
  // must differ, or there is no direction to normalise.
  BoxExactRay(const btVector3& from, const btVector3& to, RayFilter& result)
      : from_(from), to_(to), result_(result) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / dir[i];
    }
    m_signs[0] = m_rayDirectionInverse[0] < 0.0;
    m_signs[1] = m_rayDirectionInverse[1] < 0.0;
    m_signs[2] = m_rayDirectionInverse[2] < 0.0;
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result_.m_closestHitFraction == btScalar(0)) return false;  // nothing can be closer
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      meetBox(*object, *static_cast<const btBoxShape*>(shape));
    } else {
      // Bullet walks a compound's children itself and reports their index, which colliderMet turns
      // back into a collider. Boxes inside a compound therefore take this path, not meetBox.
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                      btTransform(btQuaternion::getIdentity(), to_), object,
                                      shape, object->getWorldTransform(), result_);
    }
    return true;
  }

 private:
  // Clips the ray against the box's three pairs of faces in the box's own frame. With half extents
  // of 1 and a ray from z = -5 to z = 5, a is -5 and d is 10, so it enters at 0.4 and leaves at
  // 0.6, with the normal on -z.
  void meetBox(const btCollisionObject& object, const btBoxShape& box) {
    const btTransform& pose = object.getWorldTransform();
    const btTransform toLocal = pose.inverse();
    const btVector3 a = toLocal * from_;
    const btVector3 d = toLocal * to_ - a;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0;
    btScalar leave = 1;
    int axis = -1;  // the face the ray comes in by
    for (int i = 0; i < 3; ++i) {
      // Parallel to this pair of faces: dividing would blow up, and the ray either misses outright
      // or is not limited by them.
      if (btFabs(d[i]) < btScalar(1e-12)) {
        if (a[i] < -half[i] || a[i] > half[i]) return;
        continue;
      }
      btScalar t0 = (-half[i] - a[i]) / d[i];
      btScalar t1 = (half[i] - a[i]) / d[i];
      if (t0 > t1) std::swap(t0, t1);
      // Strictly greater, so a ray that starts exactly on a face and heads inwards keeps axis at
      // -1 and does not meet the box.
      if (t0 > enter) {
        enter = t0;
        axis = i;
      }
      leave = std::min(leave, t1);
      if (enter > leave) return;
    }
    if (axis < 0) return;  // starts inside: not met
    // The walk visits boxes in tree order: a farther box must not replace a nearer hit.
    if (enter >= result_.m_closestHitFraction) return;
    btVector3 normal(0, 0, 0);
    normal[axis] = d[axis] > 0 ? btScalar(-1) : btScalar(1);
    // No shape info is needed: a box met here is an object's own shape, so its tag names the
    // collider.
    btCollisionWorld::LocalRayResult hit(&object, nullptr, pose.getBasis() * normal, enter);
    result_.addSingleResult(hit, true);
  }

  btVector3 from_;
  btVector3 to_;
  RayFilter& result_;
};

}  // namespace

void castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, RayFilter& ray) {
  BoxExactRay walk(from, to, ray);
  world.getBroadphase()->rayTest(from, to, walk);
}

}  // namespace rs::physics_detail

namespace rs {

namespace {

enum class RayKind { Any, Solid, Scenery };

// Shared by the three public casts. Hits come back as fractions of the capped reach, so with a
// reach of 10 a fraction of 0.4 gives a distance of 4, whatever the length of the direction passed
// in.
std::optional<RaycastHit> castRay(physics_detail::Impl& impl, const Vec3& origin,
                                  const Vec3& direction, float maxDistance, LayerMask mask,
                                  RayKind kind, const physics_detail::BodyRecord* own) {
  using namespace physics_detail;
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away as well.
  if (!(length > 1e-12f) || !(maxDistance > 0.0f) || mask == 0) return std::nullopt;
  // Colliders and bodies added or changed since the last resolve must be in Bullet's world before
  // the ray walks it.
  impl.resolve();
  const float reach = std::min(maxDistance, PhysicsWorld::kMaxRayLength);
  const Vec3 dir = direction / length;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + dir * reach);
  RayFilter ray(from, to, mask);
  if (kind == RayKind::Solid) ray.skipTriggersAndBody(own);
  if (kind == RayKind::Scenery) ray.skipTriggersAndBodies();
  physics_detail::castRay(impl.world, from, to, ray);
  if (!ray.hasHit() || !ray.collider) return std::nullopt;
  RaycastHit hit;
  hit.collider = ray.collider->component;
  hit.entity = &hit.collider->entity();
  hit.point = toVec3(ray.m_hitPointWorld);
  hit.distance = ray.m_closestHitFraction * reach;
  hit.normal = normalizedOrZero(toVec3(ray.m_hitNormalWorld));
  return hit;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, LayerMask mask) {
  return castRay(*impl_, origin, direction, maxDistance, mask, RayKind::Any, nullptr);
}

std::optional<RaycastHit> PhysicsWorld::raycastSolid(const Vec3& origin, const Vec3& direction,
                                                     float maxDistance, LayerMask mask,
                                                     const Rigidbody* own) {
  // Without an own body the record is null, and the filter then leaves out no particular body.
  return castRay(*impl_, origin, direction, maxDistance, mask, RayKind::Solid,
                 own ? own->record_ : nullptr);
}

std::optional<RaycastHit> PhysicsWorld::raycastScenery(const Vec3& origin, const Vec3& direction,
                                                       float maxDistance, LayerMask mask) {
  return castRay(*impl_, origin, direction, maxDistance, mask, RayKind::Scenery, nullptr);
}

}  // namespace rs
