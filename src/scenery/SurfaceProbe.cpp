#include "scenery/SurfaceProbe.h"

#include <optional>

#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Water.h"

namespace rs {

Water* SeaLookup::get(World& world) {
  if (Water* water = water_.get()) return water;
  const std::int64_t frame = world.time().frameCount();
  if (frame < nextLookFrame_) return nullptr;
  constexpr std::int64_t kLookEvery = 60;
  nextLookFrame_ = frame + kLookEvery;
  water_ = world.findObjectOfType<Water>();
  return water_.get();
}

bool probeSurface(World& world, const Water* water, const Vec3& from, float reach,
                  SurfaceHit& out, const Entity* own) {
  if (reach <= 0.0f) return false;
  bool found = false;
  if (PhysicsWorld* physics = world.services().physics) {
    std::optional<RaycastHit> hit;
    float start = 0.0f;
    // A unit standing on the ground may have solid parts of its own under its origin.
    for (int tries = 0; tries < 4 && start < reach; ++tries) {
      hit = physics->raycastScenery(from - axis::up * start, -axis::up, reach - start, kAllLayers);
      if (!hit || !own || !hit->entity ||
          (hit->entity != own && !hit->entity->isDescendantOf(*own))) {
        break;
      }
      start += hit->distance + 0.01f;
      hit.reset();
    }
    if (hit) {
      found = true;
      out.point = hit->point;
      out.normal = hit->normal;
      out.height = hit->distance + start;
      out.ground = hit->entity;
      // A sea with a collider of its own counts as sea, not land.
      out.water = hit->entity && hit->entity->getComponent<Water>() != nullptr;
      if (out.water) out.ground = nullptr;
    }
  }
  if (water && water->isActiveAndEnabled()) {
    // The drawn waves, not the flat collider: spray and shadows ride on them.
    const float sea = water->surfaceHeight(from.x, from.z, world.time().time());
    const float height = from.y - sea;
    if (height >= 0.0f && height <= reach && (!found || out.water || from.y - out.height < sea)) {
      found = true;
      out.point = Vec3(from.x, sea, from.z);
      out.normal = axis::up;
      out.height = height;
      out.water = true;
      out.ground = nullptr;
    }
  }
  return found;
}

}  // namespace rs
