/*
 * Keeps one pool of copies per source effect, held by a single shared component. show() takes a
 * hidden copy from the source's pool or makes a new one, and stamps it with the time it is due to
 * go. update() hides copies whose time is up, which frees them for the next show().
 */
#include "weapons/EffectCopies.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

EffectCopies& EffectCopies::of(Component& user) {
  if (EffectCopies* copies = instance.get()) return *copies;
  // Relies on awake() to set the instance; otherwise each call would make another holder.
  Entity& holder = user.world().createEntity("Effect Copies");
  return holder.addComponent<EffectCopies>();
}

void EffectCopies::awake() { instance = this; }

const EffectCopies::Pool* EffectCopies::findPool(const Entity& source) const {
  for (const Pool& pool : pools_) {
    if (pool.source.get() == &source) return &pool;
  }
  return nullptr;
}

// The reference holds only until another pool is added, since pools_ may then move its elements.
EffectCopies::Pool& EffectCopies::poolFor(Entity& source) {
  for (Pool& pool : pools_) {
    if (pool.source.get() == &source) return pool;
  }
  // A source that is gone frees its pool for the newcomer.
  for (Pool& pool : pools_) {
    if (!pool.source) {
      for (Copy& copy : pool.copies) {
        // The old copies belong to the vanished source and must not be shown for the new one.
        if (Entity* e = copy.entity.get()) world().destroy(*e);
      }
      pool.copies.clear();
      pool.source = &source;
      return pool;
    }
  }
  Pool& pool = pools_.emplace_back();
  pool.source = &source;
  return pool;
}

Entity& EffectCopies::show(Entity& source, const Vec3& position, const Quat& rotation,
                           float lifetime) {
  Pool& pool = poolFor(source);
  // Shown at time 10 for 2.5 seconds, a copy is hidden by the first update at or after 12.5.
  const double hideAt = time().time() + static_cast<double>(lifetime);
  Copy* free = nullptr;
  for (Copy& copy : pool.copies) {
    Entity* e = copy.entity.get();
    if (!e || e->destroyPending()) {
      copy.entity = nullptr;  // destroyed by someone else: make it again below
      free = &copy;
      break;
    }
    if (!e->activeSelf()) {
      free = &copy;
      break;
    }
  }
  // A slot whose copy was destroyed is also picked as free, but has no entity, so it falls through
  // to be refilled below.
  if (free && free->entity) {
    Entity& e = *free->entity;
    // The pose comes before activation because components may read it in onEnable(), as BlastPush
    // does for the centre of its push.
    e.transform().setPositionAndRotation(position, rotation);
    e.setActive(true);
    free->hideAt = hideAt;
    return e;
  }
  Entity& made = world().instantiate(source, position, rotation, &entity());
  made.setActive(true);
  // The pool grows only when no slot was free, so its size follows the most copies needed at once.
  if (!free) free = &pool.copies.emplace_back();
  free->entity = &made;
  free->hideAt = hideAt;
  return made;
}

void EffectCopies::update() {
  const double now = time().time();
  for (Pool& pool : pools_) {
    for (Copy& copy : pool.copies) {
      Entity* e = copy.entity.get();
      // Also skips copies that something else has already hidden; those count as free at once,
      // whatever their hideAt.
      if (e && e->activeSelf() && now >= copy.hideAt) e->setActive(false);
    }
  }
}

std::size_t EffectCopies::copiesOf(const Entity& source) const {
  const Pool* pool = findPool(source);
  if (!pool) return 0;
  std::size_t count = 0;
  // Slots emptied by a destroyed copy stay in the list but are not counted.
  for (const Copy& copy : pool->copies) count += copy.entity ? 1 : 0;
  return count;
}

std::size_t EffectCopies::shownOf(const Entity& source) const {
  const Pool* pool = findPool(source);
  if (!pool) return 0;
  std::size_t count = 0;
  for (const Copy& copy : pool->copies) {
    if (const Entity* e = copy.entity.get()) count += e->activeSelf() ? 1 : 0;
  }
  return count;
}

}  // namespace rs
