#include "economy/Dbonus_Acast.h"

#include "platform/scene/SceneManager.h"

namespace rs {

Ref<Dbonus_Acast> Dbonus_Acast::instance;
int Dbonus_Acast::handedOver_ = -1;

void Dbonus_Acast::start() { instance = this; }

void Dbonus_Acast::update() {
  if (!instance) instance = this;
}

void Dbonus_Acast::Loading(int index) {
  levelindex = index;
  handedOver_ = index;
  if (SceneManager* scenes = services().scenes) {
    scenes->loadScene(1);
  } else {
    log("Loading: no scene manager");
  }
}

int Dbonus_Acast::loadTarget() {
  if (Dbonus_Acast* live = instance.get()) return live->levelindex;
  return handedOver_;
}

void Dbonus_Acast::resetHandOver() {
  instance = nullptr;
  handedOver_ = -1;
}

}  // namespace rs
