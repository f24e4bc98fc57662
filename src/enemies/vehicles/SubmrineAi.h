#pragma once
// A submarine that surfaces to attack and dives again on a timer: surfaced it can be hit and
// runs faster; submerged its hull leaves the physics world. Each change comes one second
// after its period runs out.

#include "enemies/vehicles/SelfDrive.h"
#include "platform/core/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"

namespace rs {

class SubmrineAi : public Component {
 public:
  Ref<Animator> SubmrineAnim;  // bool "isattack": surfaced
  float time = 0.0f;           // seconds into the period
  float vhiclesspeed = 0.0f;   // cruising torque, taken from the drive on start
  float Dtime = 10.0f;         // period
  bool Isunderwater = false;
  Ref<SelfDrive> Drive;        // optional: a submarine on a patrol route has none
  Ref<BoxCollider> coll;       // the hull that can be hit

  static constexpr float kSurfacedTorque = 60.0f;

  void start() override;
  void update() override;

  void Action();
};

}  // namespace rs
