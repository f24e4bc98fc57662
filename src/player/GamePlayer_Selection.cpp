#include "player/GamePlayer_Selection.h"

#include "platform/core/Entity.h"

namespace rs {

Ref<GamePlayer_Selection> GamePlayer_Selection::instance;

Entity* GamePlayer_Selection::player() {
  const GamePlayer_Selection* registry = instance.get();
  return registry ? registry->gameplayer.get() : nullptr;
}

void GamePlayer_Selection::start() {
  gameplayer = &entity();
  if (M1) Old = M1->shader;
  instance = this;
}

void GamePlayer_Selection::update() {
  if (!instance) instance = this;
}

void GamePlayer_Selection::Shader_Aply(int change) {
  if (change != 0) {
    if (h_collider) h_collider->setEnabled(false);
    if (M1 && M2) M1->shader = M2->shader;
  } else {
    if (h_collider) h_collider->setEnabled(true);
    if (M1) M1->shader = Old;
  }
}

void GamePlayer_Selection::Repair(float amount) {
  if (Heli_health) Heli_health->Repair(amount);
}

}  // namespace rs
