/*
 * Decides at start whether an explosion stays, testing its parent for the free list before
 * touching the shared count.
 */
#include "weapons/targets/Explosion_destroy.h"

#include "platform/core/Entity.h"
#include "weapons/EffectCopies.h"

namespace rs {

void Explosion_destroy::start() {
  const Entity* holder = entity().parent();
  if (holder && holder->getComponent<EffectCopies>()) return;
  if (count > 0) {
    world().destroy(entity(), time);
  } else {
    count = 2;
  }
}

}  // namespace rs
