#pragma once
// On a rocket's hit effect: the moment the effect shows, the tagged rigid bodies around it
// are thrown back by the blast (wrecks, vehicles, crates), lifted a little as well.

#include <string>
#include <vector>

#include "weapons/csFunctionGroup.h"

namespace rs {

class BlastPush : public csFunctionGroup {
 public:
  std::vector<std::string> TargetTag{"E"};
  float RigidBodyHitForce = 100.0f;   // impulse at the centre
  float RigidBodyHitRadious = 10.0f;  // nothing beyond this is pushed

  void onEnable() override;
};

}  // namespace rs
