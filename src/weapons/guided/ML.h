#pragma once
// The homing missile's twin without a burst guard: each matching entry during the half
// second before it goes bursts again (another effect, another push).

#include "weapons/guided/HomingMissile.h"

namespace rs {

class ML : public HomingMissile {
 protected:
  bool burstGuarded() const override { return false; }
  void setBurstGuard() override {}
};

}  // namespace rs
