#include "enemies/patrol/AvoidanceRay.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs::avoidance {

namespace {
// A ray that starts inside a collider does not meet it, but one that starts inside a round
// part near its surface meets it at once: step past each own part, further each time the ray
// is met at its very start.
constexpr float kFirstStep = 0.1f;
constexpr float kAtOnce = 1e-3f;
// A helicopter has a handful of colliders, none thicker than the steps add up to.
constexpr int kMaxOwnHits = 12;
}  // namespace

HitRecord cast(PhysicsWorld& physics, const Entity& own, const Vec3& origin,
               const Vec3& direction, float length) {
  HitRecord record;
  const Vec3 dir = normalizedOrZero(direction);
  if (dir == Vec3(0.0f) || length <= 0.0f) return record;
  float travelled = 0.0f;
  float step = kFirstStep;
  for (int i = 0; i <= kMaxOwnHits && travelled < length; ++i) {
    const auto found = physics.raycast(origin + dir * travelled, dir, length - travelled, kRayMask);
    if (!found) return record;
    const Entity* e = found->entity;
    const bool ownPart = e && (e == &own || e->isDescendantOf(own));
    if (!ownPart) {
      record.collider = found->collider;
      record.transform = found->entity;
      record.point = found->point;
      record.distance = travelled + found->distance;
      return record;
    }
    step = found->distance < kAtOnce ? step * 2.0f : kFirstStep;
    travelled += found->distance + step;
  }
  return record;
}

bool isProjectile(const HitRecord& hit) {
  const Entity* e = hit.transform.get();
  return e && (e->compareTag("bullet") || e->compareTag("missile"));
}

}  // namespace rs::avoidance
