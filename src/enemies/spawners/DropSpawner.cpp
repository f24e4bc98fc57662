/*
 * Drops copies of a template at random map points through two sequences that share dropNow: start
 * runs the endless one, and dropBomb adds a single delayed drop beside it.
 */
#include "enemies/spawners/DropSpawner.h"

#include "enemies/spawners/SpawnCopy.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace rs {

void spawner::start() {
  if (!ObjectToSpawn) {
    log("spawner '" + entity().name() + "': no template to drop (ObjectToSpawn is not set)");
    return;
  }
  startSequence(dropForever());
}

Sequence spawner::dropForever() {
  for (;;) {
    co_await WaitSeconds(spawnTime);
    dropNow();
    // A frame between drops, so a spawnTime of 0 cannot stall the frame.
    co_await WaitFrame();
  }
}

void spawner::dropBomb() { startSequence(dropAfterWait()); }

Sequence spawner::dropAfterWait() {
  co_await WaitSeconds(spawnTime);
  dropNow();
}

void spawner::dropNow() {
  const Entity* source = ObjectToSpawn.get();
  // The template may be gone since start checked it; that drop is skipped and the loop goes on.
  if (!source) return;
  // Whole-number positions: x from -250 to 79, z from -80 to 319.
  const int x = random().range(kMinX, kMaxX);
  const int z = random().range(kMinZ, kMaxZ);
  spawn::copyAt(world(), *source,
                Vec3(static_cast<float>(x), kDropHeight, static_cast<float>(z)),
                Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace rs
