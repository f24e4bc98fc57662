/*
 * Polls two keys each frame, one for the bay animation and one for a bomb copy.
 */
#include "enemies/spawners/B52.h"

#include "enemies/spawners/SpawnCopy.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs {

void B52::update() {
  const Input* input = services().input;
  if (!input) return;
  // Q wins when both keys go down in one frame.
  if (input->getKeyDown(Key::Q)) {
    if (Animation* bay = open.get()) bay->PlayDefault();
  } else if (input->getKeyDown(Key::W)) {
    drop();
  }
}

void B52::drop() {
  const Entity* hardpoint = (a == 0 ? pl1 : pl2).get();
  if (const Entity* bomb = boomb.get(); bomb && hardpoint) {
    spawn::copyAt(world(), *bomb, *hardpoint);
  }
  // The turn passes even when nothing dropped, so an unset hardpoint uses up only its own press.
  a = a == 0 ? 2 : 0;
}

}  // namespace rs
