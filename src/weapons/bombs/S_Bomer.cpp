/*
 * A matching trigger entry starts a timed sequence that spawns the explosion and then removes the
 * linked object. Both references are checked after the wait, and an unset one skips only its own
 * step.
 */
#include "weapons/bombs/S_Bomer.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace rs {

void S_Bomer::onTriggerEnter(Collider& other) {
  if (other.compareTag(T1)) startSequence(Fuse());
}

Sequence S_Bomer::Fuse() {
  co_await WaitSeconds(kFuseSeconds);
  if (const Entity* blast = explo.get()) {
    Entity& copy = world().instantiate(*blast, transform().position(), transform().rotation());
    world().destroy(copy, kExplosionSeconds);
  }
  if (Entity* gone = gameobj.get()) world().destroy(*gone);
}

}  // namespace rs
