#include "frontend/level_selection.h"

#include <string>

#include "economy/Dbonus_Acast.h"
#include "frontend/LoadingProgress.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace rs {

Ref<level_selection> level_selection::instance;

void level_selection::start() {
  // The end panel leaves time stopped on a restart.
  world().time().setTimeScale(1.0f);
  startSequence(BackgroundLoad(Dbonus_Acast::loadTarget() + 1));
}

void level_selection::update() {
  if (!instance) instance = this;
}

void level_selection::levelcheck(int sceneindex) { startSequence(BackgroundLoad(sceneindex)); }

void level_selection::showProgress(float progress) {
  const float fill = loadingFill(progress);
  if (Image* bar = fillimage.get()) bar->fillAmount = fill;
  if (Label* label = loading.get()) {
    char buffer[8];
    label->text = percentText(fill, buffer);
  }
}

Sequence level_selection::BackgroundLoad(int sceneindex) {
  co_await WaitFrame();
  SceneManager* scenes = services().scenes;
  if (!scenes) {
    log("level_selection: no scene manager");
    co_return;
  }
  std::shared_ptr<SceneLoad> load = scenes->loadSceneAsync(sceneindex);
  load->setAllowSceneActivation(false);
  while (!load->isDone()) {
    if (load->failed()) {
      // An index outside the scene list, or a scene file that cannot be read: nothing else
      // handles it, the loading screen stays.
      log("level_selection: scene " + std::to_string(sceneindex) + " cannot be loaded");
      co_return;
    }
    const float progress = load->progress();
    showProgress(progress);
    if (approximately(progress, kHeldLoadProgress)) load->setAllowSceneActivation(true);
    co_await WaitFrame();
  }
}

}  // namespace rs
