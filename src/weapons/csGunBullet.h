#pragma once
// A bullet that moves itself along its forward axis, needs no pool and removes itself when
// its life is over or when it hits one of `TargetTag`. Explosive bullets push the tagged
// rigid bodies nearby whenever they hit anything and when they expire.

#include <string>
#include <vector>

#include "weapons/csFunctionGroup.h"

namespace rs {

enum class BulletKind : int { Normal = 0, Explosive = 1 };

// `_Time` and `_BulletKind` keep the names the bullet's settings have always had.
class csGunBullet : public csFunctionGroup {
 public:
  float LifeTime = 0.0f;
  float _Time = 0.0f;  // NOLINT(bugprone-reserved-identifier): age
  float RigidBodyHitForce = 100.0f;
  float RigidBodyHitRadious = 100.0f;
  Ref<Entity> HitEffect;  // template copied where the bullet ends
  std::vector<std::string> TargetTag;
  float Speed = 0.0f;  // units per second
  BulletKind _BulletKind = BulletKind::Normal;  // NOLINT(bugprone-reserved-identifier)

  void update() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  void push();
  void spawnHitEffect();
};

}  // namespace rs
