#pragma once
// The player's headless world with the mission's classes on top.

#include "mission/RegisterMission.h"
#include "mission/UIGameController.h"
#include "player/PlayerFixture.h"

namespace rs::testing {

inline Registry& missionRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerMission(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

class MissionWorld : public PlayerWorld {
 protected:
  MissionWorld() : PlayerWorld(missionRegistry()) {}
};

}  // namespace rs::testing
