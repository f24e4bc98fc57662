#pragma once
// The mission settings of a level: what kind of mission it is, how many kills it needs, and
// the kills so far (each destroyed target adds one). The outcome, the supply buttons and the
// pickups build on it. The hull and the weapons see it through its base, MissionSettings.

#include <cstdint>

#include "player/MissionSettings.h"

namespace rs {

class Missiion_Setting : public MissionSettings {
 public:
  std::int32_t killscount = 0;     // kills needed to win
  bool isothergameplayer = false;  // an escort mission (when mission_counter is false)

  void start() override;
  void update() override;
};

}  // namespace rs
