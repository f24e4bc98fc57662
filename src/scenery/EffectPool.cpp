/*
 * Keeps a fixed set of copies per effect template and replays them instead of creating new ones.
 * Obtain() looks the template up in the shared pools_ list and makes a pool on a miss; Play() then
 * picks a copy, moves it and shows it. fill() runs from whichever of start(), Play() or Obtain()
 * comes first and does its work once.
 */
#include "scenery/EffectPool.h"

#include <algorithm>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "scenery/PooledEffect.h"

namespace rs {

std::vector<Ref<EffectPool>> EffectPool::pools_;

void EffectPool::awake() {
  // Listed from creation, so a component starting in the same frame already finds it.
  pools_.erase(std::remove(pools_.begin(), pools_.end(), nullptr), pools_.end());
  pools_.emplace_back(this);
}

void EffectPool::start() { fill(); }

void EffectPool::onDestroy() {
  pools_.erase(std::remove_if(pools_.begin(), pools_.end(),
                              [this](const Ref<EffectPool>& p) { return !p || p.get() == this; }),
               pools_.end());
}

// filled_ is set before the template check, so a pool without one logs a single time and stays
// empty; a template assigned later is not picked up.
void EffectPool::fill() {
  if (filled_) return;
  filled_ = true;
  if (!effect) {
    log("EffectPool on " + entity().name() + " has no effect to copy");
    return;
  }
  const int count = std::clamp(size, 1, 256);
  copies_.reserve(static_cast<std::size_t>(count));
  shownAt_.assign(static_cast<std::size_t>(count), 0.0);
  // Copies are made under a hidden stand so that none of them plays while it is made.
  Entity& stand = world().createEntity("Stand", &entity());
  stand.setActive(false);
  bool warned = false;
  for (int i = 0; i < count; ++i) {
    Entity& copy = world().instantiate(*effect, &stand);
    // Hidden in its own right before it leaves the hidden stand, or the move under the pool's
    // entity would show it and start it playing.
    copy.setActive(false);
    copy.setParent(&entity(), false);
    if (PooledEffect* pooled = copy.getComponent<PooledEffect>()) {
      pooled->pool_ = this;
    } else if (!warned) {
      warned = true;
      log("EffectPool on " + entity().name() + ": " + effect->name() +
          " has no PooledEffect, its copies stay shown until they are used again");
    }
    copies_.emplace_back(copy);
  }
  world().destroy(stand);
}

Entity* EffectPool::Play(const Vec3& position, const Quat& rotation) {
  fill();
  if (copies_.empty()) return nullptr;
  std::size_t pick = copies_.size();
  std::size_t oldest = 0;
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    Entity* copy = copies_[i].get();
    if (!copy) continue;
    if (!copy->activeSelf()) {
      pick = i;
      break;
    }
    // Tracks the fallback for when no copy is free: with copies shown at 5, 3 and 4 seconds, the
    // second is reused. The last test moves the choice off slot 0 if that copy has been destroyed.
    if (shownAt_[i] < shownAt_[oldest] || !copies_[oldest]) oldest = i;
  }
  if (pick == copies_.size()) pick = oldest;
  Entity* copy = copies_[pick].get();
  if (!copy) return nullptr;
  // Hiding first clears the last use's particles and sound; showing plays them afresh.
  copy->setActive(false);
  copy->transform().setPositionAndRotation(position, rotation);
  copy->setActive(true);
  shownAt_[pick] = time().time();
  return copy;
}

int EffectPool::busyCount() const {
  int busy = 0;
  for (const Ref<Entity>& copy : copies_) {
    if (copy && copy->activeSelf()) ++busy;
  }
  return busy;
}

EffectPool* EffectPool::Find(const Entity* prototype) {
  if (!prototype) return nullptr;
  for (const Ref<EffectPool>& pool : pools_) {
    if (pool && !pool->destroyed() && pool->effect.get() == prototype) return pool.get();
  }
  return nullptr;
}

// The size counts only when a pool is made; an existing pool for the template keeps its own number
// of copies.
EffectPool& EffectPool::Obtain(World& world, Entity& prototype, int size) {
  if (EffectPool* found = Find(&prototype)) return *found;
  Entity& holder = world.createEntity(prototype.name() + " Pool");
  // Made hidden so the template and size are in place before the pool's creation hook.
  holder.setActive(false);
  EffectPool& pool = holder.addComponent<EffectPool>();
  pool.effect = &prototype;
  pool.size = size;
  holder.setActive(true);
  pool.fill();
  return pool;
}

}  // namespace rs
