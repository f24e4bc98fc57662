#pragma once
// What lies under a point: the scenery a ray straight down meets (terrain, buildings, decks)
// or the sea's waves, whichever is higher. Shared by the rotor wash and the ground shadows.

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/Water.h"

namespace rs {

class Entity;
class World;

// The map's sea. While there is none (a desert, the snow) it is looked for again only once a
// second: a look walks every component of the scene, too dear for every unit every frame.
class SeaLookup {
 public:
  Water* get(World& world);
  Water* current() const { return water_.get(); }  // as last looked up

 private:
  Ref<Water> water_;
  std::int64_t nextLookFrame_ = 0;
};

struct SurfaceHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float height = 0.0f;     // of the probed point above the surface
  bool water = false;      // the sea, not land
  Entity* ground = nullptr;  // what the ray met on land (null on the sea)
};

// Looks down from `from` as far as `reach`; false when nothing is within it. `water` may be
// null (a map without sea). Colliders of `own` and below it (a unit's own body) are looked
// past.
bool probeSurface(World& world, const Water* water, const Vec3& from, float reach,
                  SurfaceHit& out, const Entity* own = nullptr);

}  // namespace rs
