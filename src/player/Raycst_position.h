#pragma once
// The player's aim ray (along this entity's forward axis, 300 units) and ground ray (straight
// down from the helicopter, 13 units), both against the default layer only.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class Collider;
class PhysicsWorld;

// One ray's result; `collider` is absent when the ray met nothing.
struct HitRecord {
  Ref<Collider> collider;
  Ref<Entity> transform;  // the entity that was hit
  Vec3 point{0.0f};
  float distance = 0.0f;
};

class Raycst_position : public Component {
 public:
  static constexpr float kAimLength = 300.0f;
  static constexpr float kGroundLength = 13.0f;

  HitRecord hit;
  HitRecord hit1;
  float point = 0.0f;
  Ref<Entity> Raycast_point;

  static Ref<Raycst_position> instance;

  void start() override;
  void update() override;

 private:
  static HitRecord cast(PhysicsWorld& physics, const Vec3& origin, const Vec3& direction,
                        float length);
};

}  // namespace rs
