/*
 * Turns the class-wide scene number into a map name and loads that map on start; a number without
 * a map loads nothing.
 */
#include "frontend/LoadScene.h"

#include <array>

#include "frontend/GlobalEngine.h"
#include "platform/scene/SceneManager.h"

namespace rs {

std::string_view routeSceneName(int currentScene) {
  static constexpr std::array<std::string_view, 10> kMaps = {
      "Sea", "Desert", "ArabianCity", "Snow", "DarkOcean",
      "Sea 1", "Desert 1", "Sea 2", "Snow 1", "DarkOcean 1"};
  if (currentScene < 1 || currentScene > 30) return {};
  // Integer division puts three levels on each map: 1 to 3 give index 0, 4 gives 1, and 30 gives
  // 9, the last entry.
  return kMaps[static_cast<std::size_t>((currentScene - 1) / 3)];
}

void LoadScene::start() {
  const std::string_view name = routeSceneName(GlobalEngine::currentScene);
  if (name.empty()) return;
  if (SceneManager* scenes = services().scenes) scenes->loadScene(name);
}

}  // namespace rs
