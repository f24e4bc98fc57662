#include "weapons/MissilePool.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/PooledMissile.h"

namespace rs {

namespace {

// A copy is free while hidden; one that someone destroyed is not.
bool isFree(const Ref<Entity>& slot) {
  const Entity* copy = slot.get();
  return copy && !copy->activeSelf() && !copy->destroyPending();
}

}  // namespace

Entity& MissilePool::make(Component& launcher, const Entity& prototype, Ref<Entity>& slot) {
  Entity& copy = launcher.world().instantiate(prototype);
  copy.setActive(false);  // a template placed shown still waits hidden here
  copy.addComponent<PooledMissile>().launcher_ = &launcher;
  slot = &copy;
  return copy;
}

void MissilePool::fill(Component& launcher, const Entity& prototype, int count) {
  if (prototype_ != prototype.serial()) {
    release();
    prototype_ = prototype.serial();
  }
  for (int made = static_cast<int>(size()); made < count; ++made) {
    make(launcher, prototype, copies_.emplace_back());
  }
}

Entity& MissilePool::launch(Component& launcher, const Entity& prototype, const Vec3& position,
                            const Quat& rotation) {
  if (prototype_ != prototype.serial()) {
    release();
    prototype_ = prototype.serial();
  }
  Entity* copy = nullptr;
  Ref<Entity>* gone = nullptr;  // a slot whose copy was destroyed, to make again
  for (Ref<Entity>& slot : copies_) {
    if (isFree(slot)) {
      copy = slot.get();
      break;
    }
    if (!gone && (!slot || slot->destroyPending())) gone = &slot;
  }
  // Every copy is in the air: one more, so the shot still leaves.
  if (!copy) copy = &make(launcher, prototype, gone ? *gone : copies_.emplace_back());

  copy->transform().setPositionAndRotation(position, rotation);
  if (Rigidbody* body = copy->getComponent<Rigidbody>()) {
    // Set while hidden, so the body joins the world at rest and its own components (a motor)
    // can set it off when it shows.
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));
  }
  copy->setActive(true);
  return *copy;
}

Entity& MissilePool::launch(Component& launcher, const Entity& prototype, const Transform& at) {
  return launch(launcher, prototype, at.position(), at.rotation());
}

void MissilePool::release() {
  for (Ref<Entity>& slot : copies_) {
    Entity* copy = slot.get();
    if (!copy || copy->destroyPending()) continue;
    if (!copy->activeSelf()) {
      copy->world().destroy(*copy);
    } else if (auto* mark = copy->getComponent<PooledMissile>()) {
      mark->launcher_ = nullptr;  // in the air: it goes for good when it is put away
    }
  }
  copies_.clear();
  prototype_ = 0;
}

std::size_t MissilePool::size() const {
  std::size_t alive = 0;
  for (const Ref<Entity>& slot : copies_) alive += slot && !slot->destroyPending() ? 1 : 0;
  return alive;
}

}  // namespace rs
