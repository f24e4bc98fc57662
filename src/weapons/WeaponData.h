#pragma once
// The weapon data assets: guns and rockets, and guided missiles. The loader writes the
// workshop's upgrades into them when a level starts; the values last until the game quits.

#include "platform/core/Asset.h"

namespace rs {

class B_R_Sobject : public Asset {
 public:
  int Speed = 0;            // a shot leaves at 2 x Speed units per second
  int Megsize = 0;          // shots per magazine
  float Reload_time = 0;    // seconds
};

class Messile_Sobject : public Asset {
 public:
  int Megsize = 0;          // missiles per load
  float M_U_Speed = 0;      // missile speed, or forward push of the steering launchers
  float M_F_Speed = 0;      // homing factor of the steering launchers
  int Range = 0;            // target range
};

}  // namespace rs
