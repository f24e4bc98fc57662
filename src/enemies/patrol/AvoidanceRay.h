#pragma once
// The patrol helicopter's feelers: a ray from inside its own body that looks past the
// helicopter's own colliders (it would otherwise meet its own nose or skids) and past the
// player's shots in flight, and reports the first thing out there.

#include <string_view>

#include "platform/math/Math.h"
#include "platform/physics/CollisionLayers.h"
#include "player/Raycst_position.h"

namespace rs {

class Entity;
class PhysicsWorld;

namespace avoidance {

// Every layer but the player's shots: tracers and warheads coming at the helicopter are
// projectiles, which the feelers look past, as they do any collider tagged "bullet" or
// "missile".
constexpr LayerMask kRayMask = kAllLayers & ~layerBit(kPlayerShotLayer);

// The closest hit within `length` along `direction` from `origin` that is not `own` nor
// anything under it; an empty record when there is none.
HitRecord cast(PhysicsWorld& physics, const Entity& own, const Vec3& origin,
               const Vec3& direction, float length);

// Projectiles in flight do not count as obstacles.
bool isProjectile(const HitRecord& hit);

}  // namespace avoidance
}  // namespace rs
