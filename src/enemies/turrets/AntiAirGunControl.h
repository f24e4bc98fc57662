#pragma once
// The mount of an anti-aircraft gun: while the player is within `shootableDistance` it swings
// its body round toward him and points its barrels straight at him. It fires nothing itself;
// a gun placed on the barrels does.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class AntiAirGunControl : public Component {
 public:
  Ref<Entity> player;             // the entity named "Player" (else tagged "P") when unset
  Ref<Entity> gunBody;            // turns about its up axis
  Ref<Entity> gunTurret;          // points at the player
  float shootableDistance = 0.0f;  // plain distance
  Vec3 deltaPos{0.0f};
  Vec3 deltaPos1{0.0f};
  Quat newRot{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<Entity> myTransform;

  void start() override;
  void update() override;
};

}  // namespace rs
