#pragma once
// Base of every collider. A collider is solid or a trigger; it takes part in the physics world
// while it is enabled and its entity is shown. Colliders on an entity below a rigid body (or on
// the body's own entity) move with that body as one compound.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/ShapeDesc.h"

namespace rs {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct Impl;
struct ColliderRecord;
}  // namespace physics_detail

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0.0f};  // offset of the shape in the entity's own space

  // The rigid body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The geometry this collider wants now.
  virtual ShapeDesc shapeDesc() const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  PhysicsWorld* physics_ = nullptr;
  physics_detail::ColliderRecord* record_ = nullptr;
};

}  // namespace rs
