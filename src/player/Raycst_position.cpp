/*
 * Refreshes two rays per frame: an aim ray from this entity and a ground ray from the player's
 * helicopter. Both go through cast(), and the results stay in hit, hit1 and point for readers that
 * come through instance.
 */
#include "player/Raycst_position.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/GamePlayer_Selection.h"

namespace rs {

Ref<Raycst_position> Raycst_position::instance;

namespace {

constexpr LayerMask kDefaultLayerOnly = layerBit(kDefaultLayer);

}  // namespace

HitRecord Raycst_position::cast(PhysicsWorld& physics, const Vec3& origin,
                                const Vec3& direction, float length) {
  // A miss returns this blank record, so the caller's assignment also clears the previous hit.
  HitRecord record;
  if (auto found = physics.raycast(origin, direction, length, kDefaultLayerOnly)) {
    record.collider = found->collider;
    record.transform = found->entity;
    record.point = found->point;
    record.distance = found->distance;
  }
  return record;
}

void Raycst_position::start() { Raycast_point = GamePlayer_Selection::player(); }

void Raycst_position::update() {
  PhysicsWorld* physics = services().physics;
  if (!instance || !Raycast_point) {
    // Registration frame: the aim ray is not refreshed.
    Raycast_point = GamePlayer_Selection::player();
    instance = this;
  } else if (physics) {
    hit = cast(*physics, transform().position(), transform().forward(), kAimLength);
  }
  if (!physics || !Raycast_point) return;
  hit1 = cast(*physics, Raycast_point->transform().position(), -axis::up, kGroundLength);
  // A miss leaves point at its last value: after 8 units, climbing to 20 still reads 8, so check
  // hit1.collider as well.
  if (hit1.collider) point = hit1.distance;
}

}  // namespace rs
