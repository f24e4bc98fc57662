#pragma once
// A fixed SAM rail. It launches only while the target lies within `LockedObjectAngle` of its
// forward axis and nearer than `distnce`, then steers its missile onto the target every
// frame. A missile whose target went out of range drifts off to the rail's left. The rail
// itself never turns.

#include "enemies/sites/SteeredLauncher.h"
#include "platform/math/Math.h"

namespace rs {

class E_AirMissile : public SteeredLauncher {
 public:
  float LockedObjectAngle = 0.0f;  // half-angle of the firing cone, degrees
  int distnce = 0;                 // firing distance
  float Angle = 0.0f;              // last angle between the forward axis and the target
  float _Angle = 0.0f;  // NOLINT(bugprone-reserved-identifier): the scan's own copy of it
  float Distance = 0.0f;           // last target distance
  Vec3 DirectionValue{0.0f};       // unit direction to the target

  void update() override;
};

}  // namespace rs
