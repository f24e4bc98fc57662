/*
 * Tops up a population by counting tagged entities anew on each working frame and adding at most
 * one copy per frame. start() decides once whether the setup is usable; after a failure update()
 * stays idle. No list of spawned copies is kept, so entities from elsewhere with the same tag fill
 * places too.
 */
#include "enemies/spawners/Spawner.h"

#include "enemies/spawners/SpawnCopy.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Drawable.h"

namespace rs {

std::string Spawner::setupProblem() const {
  const Entity* source = Objectman.get();
  if (!source) return "no template to spawn (Objectman is not set)";
  // Every untagged entity would count as one of its units: it would never spawn.
  if (source->compareTag(kDefaultTag) || source->tag().empty()) {
    return "the template '" + source->name() + "' has no tag to count its units by";
  }
  return {};
}

void Spawner::start() {
  // The spawn marker is for the level's maker, not for the player.
  if (Drawable* marker = getComponent<Drawable>()) marker->setEnabled(false);
  if (std::string problem = setupProblem(); !problem.empty()) {
    log("Spawner '" + entity().name() + "': " + problem + "; it spawns nothing");
    broken_ = true;
    return;
  }
  // A negative limit becomes 0 before the cast, as converting a negative float to an unsigned type
  // is undefined.
  found_.reserve(static_cast<std::size_t>(enemyCount > 0.0f ? enemyCount : 0.0f) + 8);
}

void Spawner::update() {
  if (broken_) return;
  const Entity* source = Objectman.get();
  if (!source) return;
  world().findAllWithTag(source->tag(), found_);
  const auto alive = static_cast<float>(found_.size());
  timeSpawn += 1.0f;
  const int interval = timeSpawnMax > 0 ? timeSpawnMax : kDefaultFrames;
  // The limit may be fractional: 2.5 still admits a third unit, since 2.5 > 2, and stops at three.
  if (enemyCount > alive && timeSpawn >= static_cast<float>(interval)) {
    spawnOne(*source);
    timeSpawn = 0.0f;
  }
}

void Spawner::spawnOne(const Entity& source) {
  const int x = random().range(-radian, radian);
  const int z = random().range(-radian, radian);
  const Vec3 at = transform().position() +
                  Vec3(static_cast<float>(x), kDropHeight, static_cast<float>(z));
  Entity& copy = spawn::copyAt(world(), source, at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Read before the scale is overwritten: x scale 2 and length 12 give (12, 2, 2).
  const float s = copy.transform().localScale().x;
  const auto length = static_cast<float>(random().range(5, 20));
  copy.transform().setLocalScale(Vec3(length, s, s));
}

}  // namespace rs
