/*
 * Requests the main menu scene as soon as the component starts.
 */
#include "frontend/LoadMainMenu.h"

#include "platform/scene/SceneManager.h"

namespace rs {

void LoadMainMenu::start() {
  if (SceneManager* scenes = services().scenes) scenes->loadScene("main menu");
}

}  // namespace rs
