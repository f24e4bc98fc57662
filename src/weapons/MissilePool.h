#pragma once
// A missile launcher's own copies of its missile template, made up front and hidden until
// fired. A shot takes a hidden copy, puts it at the launch point at rest and shows it; with
// every copy in the air a new one is made, so no shot is ever lost, and the pool stops
// growing at the most missiles the launcher keeps in the air at once. Copies come back,
// hidden, through retireMissile. Unlike a gun's pool it grows: a missile is a shot the
// design never drops.
//
// Copies live at the scene's root, not under the launcher, so they fly on their own once
// fired. When the launcher goes, the hidden copies go with it and those in the air go when
// they are next put away.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Component;
class Entity;
class Transform;

class MissilePool {
 public:
  static constexpr int kFirstCopies = 4;  // made on the launcher's start

  // Makes hidden copies of `prototype` for `launcher` until the pool holds `count`.
  void fill(Component& launcher, const Entity& prototype, int count = kFirstCopies);

  // A copy of `prototype` at the pose, shown, with the template's state: no velocity, no
  // spin, its components starting a new flight. A new template empties the pool first.
  Entity& launch(Component& launcher, const Entity& prototype, const Vec3& position,
                 const Quat& rotation);
  Entity& launch(Component& launcher, const Entity& prototype, const Transform& at);

  // The launcher is going: hidden copies are destroyed, copies in the air are let go.
  void release();

  // Copies that exist, in the air or hidden.
  std::size_t size() const;

 private:
  Entity& make(Component& launcher, const Entity& prototype, Ref<Entity>& slot);

  std::uint64_t prototype_ = 0;  // the template's serial; 0: none yet
  std::vector<Ref<Entity>> copies_;
};

}  // namespace rs
