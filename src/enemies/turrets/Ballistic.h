#pragma once
// The launch of an artillery shell: for a target `distance` away and a firing angle, the
// muzzle speed that brings the shell down on it, the speed's two parts along the line to the
// target and across it, and the time of flight. Pure arithmetic, so the numbers can be
// checked by hand.

#include "platform/math/Math.h"

namespace rs::ballistic {

enum class Solution {
  Arc,       // a real arc: every value below is set
  AtMuzzle,  // the target is at the muzzle: nothing to fly, the flight time is 0
  NoArc,     // no arc reaches it (an angle outside (0, 90) degrees, or no gravity)
};

struct Launch {
  Solution solution = Solution::NoArc;
  float theta = 0.0f;    // firing angle in radians
  float v2 = 0.0f;       // muzzle speed squared
  float Vx = 0.0f;       // along the line to the target
  float Vy = 0.0f;       // across it, upward
  float T = 0.0f;        // time of flight in seconds
  float gravity = 0.0f;
};

// `firingAngle` in degrees.
Launch solve(float distance, float firingAngle, float gravity);

// How far the shell moves in its own axes during one frame of `dt` seconds, `t` seconds into
// its flight: up by (Vy - gravity t) dt and forward by Vx dt.
Vec3 arcStep(const Launch& launch, float t, float dt);

// The shell's velocity in its own axes `t` seconds into its flight.
Vec3 arcVelocity(const Launch& launch, float t);

}  // namespace rs::ballistic
