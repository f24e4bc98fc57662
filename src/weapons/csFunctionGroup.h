#pragma once
// Shared steps of the self-moving projectiles (the explosive bullets, the guided missiles).

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace rs {

class csFunctionGroup : public Component {
 public:
  // Pushes every rigid body bearing one of `TargetTag` away from `Position`: an explosion
  // impulse of `RigidBodyHitForce` over `RigidBodyHitRadious`, lifted a little as well.
  void ApplyForce(const std::vector<std::string>& TargetTag, float RigidBodyHitForce,
                  float RigidBodyHitRadious, const Vec3& Position);

 private:
  std::vector<Entity*> tagged_;  // reused by every push
};

}  // namespace rs
