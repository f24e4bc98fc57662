#pragma once
// The player's headless world with the mission's classes on top, and the shipped boost table.

#include <memory>

#include "mission/BoostTable.h"
#include "mission/RegisterMission.h"
#include "mission/UIGameController.h"
#include "platform/scene/ContentLibrary.h"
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

// The boost table the game ships, as the mission HUD's content names it.
inline const std::shared_ptr<BoostTable>& shippedBoostTable() {
  static const std::shared_ptr<BoostTable> table = [] {
    ContentLibrary library(missionRegistry(), RS_CONTENT_DIR);
    return library.find<BoostTable>("Helicopter Boost");
  }();
  return table;
}

class MissionWorld : public PlayerWorld {
 protected:
  MissionWorld() : PlayerWorld(missionRegistry()) {}
};

}  // namespace rs::testing
