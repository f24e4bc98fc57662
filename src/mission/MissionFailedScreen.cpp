/*
 * Puts time back to normal, then leaves the level for a scene index, through the tally when there
 * is one and directly otherwise.
 */
#include "mission/MissionFailedScreen.h"

#include "economy/Dbonus_Acast.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace rs {

namespace {
constexpr int kMainMenuScene = 0;
}

void MissionFailedScreen::MainMenu() { leaveFor(kMainMenuScene); }

void MissionFailedScreen::Restart() {
  const SceneManager* scenes = services().scenes;
  // Without a scene manager the index becomes -1, and Restart() gives up before time is touched.
  const int current = scenes ? scenes->activeSceneIndex() : -1;
  if (current < 0) {
    log("MissionFailedScreen: no level to restart");
    return;
  }
  leaveFor(current);
}

void MissionFailedScreen::leaveFor(int sceneIndex) {
  world().time().setTimeScale(1.0f);
  // The main menu, scene 0, is handed over as -1.
  if (Dbonus_Acast* tally = Dbonus_Acast::instance.get()) {
    // The loading scene loads the tally's target plus one.
    tally->Loading(sceneIndex - 1);
  } else if (SceneManager* scenes = services().scenes) {
    scenes->loadScene(sceneIndex);
  } else {
    log("MissionFailedScreen: no scene manager");
  }
}

}  // namespace rs
