#include "frontend/LAD.h"

#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"

namespace rs {

void LAD::update() {
  const Input* input = services().input;
  SceneManager* scenes = services().scenes;
  if (input && scenes && input->getKeyDown(Key::Escape) && scenes->activeSceneIndex() == 0) {
    UnLoad();
  }
}

void LAD::LoadAddOnClick(int level) {
  if (Entity* e = aa.get()) e->setActive(false);
  if (SceneManager* scenes = services().scenes) scenes->loadScene(level, LoadMode::Additive);
}

void LAD::UnLoad() {
  if (Entity* e = aa.get()) e->setActive(true);
  if (SceneManager* scenes = services().scenes) scenes->unloadSceneAsync(kOverlayScene);
}

}  // namespace rs
