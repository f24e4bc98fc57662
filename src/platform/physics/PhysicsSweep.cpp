// Fast bodies swept along their step, so a bullet meets the thin wall or trigger it would
// otherwise jump over between two steps. A sphere around the body's colliders is cast from
// where the body began the step to where Bullet took it; every trigger on the way enters as if
// it had overlapped, and the first solid it would pass stops it, as a contact would. Bullet
// finds contacts before it moves the bodies, so nothing beyond the stop is ever reported.

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"

namespace rs::physics_detail {

namespace {

// A body that moves less than this share of its radius in a step cannot jump over anything
// the ordinary overlap test would miss; sweeping it anyway would snag bodies sliding on the
// ground, as the sphere around them already touches it.
constexpr btScalar kSweepThreshold = 0.5f;
// Motion must go into a solid's face by at least this share of its length to be stopped by it.
constexpr btScalar kIntoSurface = 0.01f;
// How far into a solid's face a stopped body is put: as deep as a resting contact sits, so
// Bullet takes the contact over from the next step and the body rests there.
constexpr btScalar kStopDepth = 0.005f;

// Every collider the cast meets, never the swept body's own.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const BodyRecord& mover, std::vector<SweepHit>& hits)
      : mover_(mover), hits_(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    return tag && tag->body != &mover_;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const auto* tag = static_cast<const ObjectTag*>(result.m_hitCollisionObject->getUserPointer());
    ColliderRecord* hit = colliderMet(*tag, result.m_localShapeInfo);
    if (!hit) return m_closestHitFraction;
    SweepHit h;
    h.collider = hit;
    h.tag = tag;
    h.fraction = result.m_hitFraction;
    h.point = result.m_hitPointLocal;  // Bullet gives the hit point in world space here
    h.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                  : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                        result.m_hitNormalLocal;
    hits_.push_back(h);
    // m_closestHitFraction stays at 1: everything along the whole path is wanted.
    return m_closestHitFraction;
  }

 private:
  const BodyRecord& mover_;
  std::vector<SweepHit>& hits_;
};

// Bounding sphere of the body's colliders, centre in the body's frame: a lone sphere collider
// (a bullet) is its own, so the body stops right at the face it meets.
bool boundingSphere(const BodyRecord& body, btVector3& centre, btScalar& radius) {
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 hi = -lo;
  int count = 0;
  bool sphere = false;
  for (const auto* list : {&body.children, &body.triggers}) {
    for (const ColliderRecord* c : *list) {
      if (!c->shape) continue;
      ++count;
      sphere = c->shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
      if (sphere) {
        centre = c->local.getOrigin();
        radius = static_cast<const btSphereShape&>(*c->shape).getRadius();
      }
      btVector3 a, b;
      c->shape->getAabb(c->local, a, b);
      lo.setMin(a);
      hi.setMax(b);
    }
  }
  if (count == 0) return false;
  if (count > 1 || !sphere) {
    centre = (lo + hi) * 0.5f;
    radius = (hi - lo).length() * 0.5f;
  }
  radius = std::max(radius, btScalar(1e-3f));
  return true;
}

}  // namespace

void Impl::sweepFastBodies() {
  swept.clear();
  for (auto& rec : bodies) {
    BodyRecord& body = *rec;
    if (!body.component->continuous || !body.dynamic() || !body.inWorld) continue;
    btRigidBody& b = *body.body;
    btVector3 centre;
    btScalar radius = 0.0f;
    if (!boundingSphere(body, centre, radius)) continue;
    const btVector3 from = body.preStepPose * centre;
    const btTransform endPose = b.getWorldTransform();
    const btVector3 to = endPose * centre;
    const btVector3 path = to - from;
    const btScalar length = path.length();
    if (!(length > kSweepThreshold * radius)) continue;  // also skips a NaN path

    sweepHits.clear();
    SweepCollector collector(body, sweepHits);
    const btSphereShape cast(radius);
    world.convexSweepTest(&cast, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), to), collector, 0.0f);
    if (sweepHits.empty()) continue;

    // Which of the body's colliders meets which hit, by the same rules as overlapping pairs.
    // `fn` gets (own collider, hit, trigger pair) for each pair the layer table lets touch.
    auto forPairs = [&](const SweepHit& h, auto&& fn) {
      for (const auto* list : {&body.children, &body.triggers}) {
        for (ColliderRecord* own : *list) {
          const int ownLayer = own->trigger ? own->tag.layer : body.tag.layer;
          if (!layers.collides(ownLayer, h.tag->layer)) continue;
          fn(*own, own->trigger || h.collider->trigger);
        }
      }
    };

    // The first solid face the path goes into stops the body there.
    btScalar stop = 1.0f;
    btVector3 stopNormal(0, 0, 0);
    for (const SweepHit& h : sweepHits) {
      if (h.fraction >= stop || h.collider->trigger) continue;
      if (path.dot(h.normal) > -kIntoSurface * length) continue;  // grazing or moving away
      bool solidPair = false;
      forPairs(h, [&](ColliderRecord&, bool trigger) { solidPair = solidPair || !trigger; });
      if (!solidPair) continue;
      stop = h.fraction;
      stopNormal = h.normal;
    }

    for (const SweepHit& h : sweepHits) {
      if (h.fraction > stop) continue;
      forPairs(h, [&](ColliderRecord& own, bool trigger) {
        if (!trigger && h.fraction != stop) return;  // solids behind or beside the stopping one
        Contact k;
        k.trigger = trigger;
        const bool ownIsLo = own.id < h.collider->id;
        k.lo = ownIsLo ? &own : h.collider;
        k.hi = ownIsLo ? h.collider : &own;
        k.distance = h.fraction - 1.0f;  // counts as overlap; earlier on the path is deeper
        k.point = h.point;
        k.normal = ownIsLo ? h.normal : -h.normal;
        swept.push_back(k);
      });
    }

    if (stop < 1.0f) {
      // Put the body at the face, and take away the part of its velocity that goes into it.
      const btScalar at = std::min(stop + kStopDepth / length, btScalar(1.0f));
      btTransform placed = endPose;
      placed.setOrigin(body.preStepPose.getOrigin() +
                       (endPose.getOrigin() - body.preStepPose.getOrigin()) * at);
      b.setWorldTransform(placed);
      b.setInterpolationWorldTransform(placed);
      if (b.getMotionState()) b.getMotionState()->setWorldTransform(placed);
      const btVector3 v = b.getLinearVelocity();
      const btScalar into = v.dot(stopNormal);
      if (into < 0.0f) b.setLinearVelocity(v - stopNormal * into);
      world.updateSingleAabb(&b);
    }
  }
}

}  // namespace rs::physics_detail
