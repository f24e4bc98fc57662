#pragma once
// A weapon's pool: copies of its projectile template made once on start, hidden until fired.
// A copy is free while its entity is hidden; a shot takes the first free copy in list order
// and the copy's own projectile component hides it again. The pool never grows, so a shot
// with no free copy is lost. Copies live at the scene's root, not under the weapon, so they
// fly on their own once fired.

#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Entity;
class Rigidbody;
class World;

class ProjectilePool {
 public:
  // Replaces the pool with `count` hidden copies of `prototype`. Copies without a rigid body
  // at their root cannot fly: they are dropped, so a bad template leaves the pool empty.
  void fill(World& world, const Entity* prototype, int count);
  // Destroys the copies still alive (the weapon is going away).
  void release(World& world);

  std::size_t size() const { return copies_.size(); }
  // The copy at `index`, or null when it has been destroyed.
  Rigidbody* at(std::size_t index) const { return copies_[index].get(); }
  // The first free copy in list order, or null.
  Rigidbody* firstFree() const;

  static bool isFree(const Rigidbody& copy);
  // Moves a copy to the muzzle, shows it and sends it off.
  static void launch(Rigidbody& copy, const Vec3& position, const Quat& rotation,
                     const Vec3& velocity);

 private:
  std::vector<Ref<Rigidbody>> copies_;
};

}  // namespace rs
