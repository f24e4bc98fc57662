/*
 * Marks entities on awake to be kept across scene loads, with a class-wide instance deciding which
 * DonotDestroyOnLoad copy stays.
 */
#include "frontend/SceneKeepers.h"

#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace rs {

Ref<DonotDestroyOnLoad> DonotDestroyOnLoad::instance;

void DND::awake() {
  if (SceneManager* scenes = services().scenes) scenes->keepAcrossLoads(entity());
}

void DonotDestroyOnLoad::awake() {
  // The first copy to awake claims the slot; the second test spares the holder itself.
  if (!instance) {
    instance = this;
  } else if (instance != this) {
    world().destroy(entity());
  }
  if (SceneManager* scenes = services().scenes) scenes->keepAcrossLoads(entity());
}

}  // namespace rs
