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
  SceneManager* scenes = services().scenes;
  if (!scenes) return;
  scenes->loadScene(level, LoadMode::Additive);
  opened_ = level;
}

void LAD::UnLoad() {
  if (Entity* e = aa.get()) e->setActive(true);
  // Nothing open: no unload, so a back key on the bare menu unloads no level by mistake.
  if (opened_ == kNoOverlay) return;
  if (SceneManager* scenes = services().scenes) scenes->unloadSceneAsync(opened_);
  opened_ = kNoOverlay;
}

}  // namespace rs
