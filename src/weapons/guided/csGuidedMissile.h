#pragma once
// The launcher's homing missile: it bursts once, whatever it touches afterwards.

#include "weapons/guided/HomingMissile.h"

namespace rs {

class csGuidedMissile : public HomingMissile {
 public:
  bool Isdestroy = false;  // burst: later entries do nothing

 protected:
  bool burstGuarded() const override { return Isdestroy; }
  void setBurstGuard() override { Isdestroy = true; }
};

}  // namespace rs
