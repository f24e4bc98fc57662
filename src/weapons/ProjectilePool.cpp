/*
 * Builds a fixed set of hidden projectile copies and hands them out for shots. The owner fills the
 * pool, asks for a free copy and passes it to launch. Showing the copy is what marks it taken, so
 * no separate list of used copies is kept.
 */
#include "weapons/ProjectilePool.h"

#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void ProjectilePool::fill(World& world, const Entity* prototype, int count) {
  copies_.clear();
  if (!prototype || count < 1) return;
  copies_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Entity& copy = world.instantiate(*prototype);
    copy.setActive(false);
    if (auto* body = copy.getComponent<Rigidbody>()) {
      copies_.emplace_back(body);
    } else {
      // The pool can therefore end up smaller than `count`.
      world.destroy(copy);
    }
  }
  // Their physics records are made now, not on the volley that first shows them all.
  if (PhysicsWorld* physics = world.services().physics) {
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    prototype->getComponentsInChildren<Rigidbody>(bodies, true);
    prototype->getComponentsInChildren<Collider>(colliders, true);
    // With 15 copies of a template that has 1 body and 2 colliders, this asks for 15, 30 and 2.
    physics->reserveRecords(bodies.size() * copies_.size(), colliders.size() * copies_.size(),
                            colliders.size());
  }
}

void ProjectilePool::release(World& world) {
  for (const Ref<Rigidbody>& copy : copies_) {
    if (Rigidbody* body = copy.get()) world.destroy(body->entity());
  }
  copies_.clear();
}

Rigidbody* ProjectilePool::firstFree() const {
  for (const Ref<Rigidbody>& copy : copies_) {
    // The reference is null once its copy has been destroyed, so such slots are skipped.
    if (Rigidbody* body = copy.get(); body && isFree(*body)) return body;
  }
  return nullptr;
}

bool ProjectilePool::isFree(const Rigidbody& copy) { return !copy.entity().activeSelf(); }

void ProjectilePool::launch(Rigidbody& copy, const Vec3& position, const Quat& rotation,
                            const Vec3& velocity) {
  Entity& shot = copy.entity();
  // Placed while still hidden, so it never shows where its last flight ended. The velocity comes
  // last and overrides whatever showing the copy did to it.
  shot.transform().setPositionAndRotation(position, rotation);
  shot.setActive(true);
  copy.setVelocity(velocity);
}

}  // namespace rs
