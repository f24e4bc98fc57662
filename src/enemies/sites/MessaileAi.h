#pragma once
// A turning SAM launcher: while a target is in range it swings its back to the target (its
// rails face rearward, as its missiles fly tail first), launches every `delt_time_fire`
// seconds with no cone or distance test, and steers its newest missile. It looks for a target
// every frame, so it drops a destroyed one at once; a missile that lost its target is left
// to fly on.

#include "enemies/sites/SteeredLauncher.h"
#include "platform/math/Math.h"

namespace rs {

class MessaileAi : public SteeredLauncher {
 public:
  MessaileAi() { rotaionspeed = 5000; }

  void update() override;

 private:
  // Swings the launcher about the vertical until its back faces `target`.
  void turnToward(const Vec3& target);
};

}  // namespace rs
