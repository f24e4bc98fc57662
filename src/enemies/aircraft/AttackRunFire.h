#pragma once
// Holds an aircraft's weapon until its attack AI is on an attack run: the launcher may fire
// only then (and, with `releaseRange`, only once the target is that close across the ground:
// a bomber's release over the target).

#include "aircraft/AttackAI.h"
#include "platform/core/Component.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs {

class AttackRunFire : public Component {
 public:
  Ref<AttackAI> attackAI;           // the own entity's when unset
  Ref<ShootGuideMissile> launcher;  // the own entity's when unset
  float releaseRange = 0.0f;        // 0: anywhere on the run

  void start() override;
  void update() override;
  void onDisable() override;

  // Whether the launcher may fire now.
  bool cleared() const;
};

}  // namespace rs
