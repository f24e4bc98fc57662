#pragma once
// A gun post for the firing range: while the player is within range it fires a shot every
// `interval` seconds of game time toward where the player will be, give or take a little
// aim error, so some shots miss. Shots come from a pool of hidden copies made at start;
// when every copy is in the air, the shot is lost.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class TimedEmitter : public Component {
 public:
  Ref<Entity> projectile;  // the shot's template; its copies fill the pool
  Ref<Entity> muzzle;      // where shots leave; the post itself when unset
  std::int32_t poolSize = 6;
  float interval = 1.5f;   // seconds between shots
  float range = 250.0f;    // how near the player must be
  float speed = 120.0f;    // muzzle speed, units per second
  float lead = 0.7f;       // share of the player's motion it aims ahead of him
  float spread = 1.5f;     // largest aim error either way, degrees

  void start() override;
  void update() override;
  void onDestroy() override;

  // Fires one shot at the target's position, leading its velocity; false when the pool had
  // no free copy (or there is none).
  bool FireAt(const Vec3& targetPosition, const Vec3& targetVelocity);
  std::size_t pooled() const { return pool_.size(); }

 private:
  // Follows the player's motion from frame to frame, for the lead.
  void trackTarget(Entity& target, float dt);

  ProjectilePool pool_;
  float sinceShot_ = 0.0f;
  Ref<Entity> tracked_;
  Vec3 lastTargetPosition_{0.0f};
  Vec3 targetVelocity_{0.0f};
};

}  // namespace rs
