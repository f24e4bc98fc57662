#pragma once
// The mark a launcher's pool puts on each of its missile copies, and the one way every
// warhead and launcher puts a missile away. Retiring a pooled copy (a burst, the end of its
// lifetime, its launcher's delayed removal) hides it back into its pool, ready to fly again;
// a copy whose launcher has gone, and a missile that came from no pool (a template placed in
// a level, a copy made elsewhere), is destroyed.

#include "platform/core/Component.h"

namespace rs {

class PooledMissile : public Component {
 public:
  // Whether a launcher's pool still takes this copy back.
  bool pooled() const { return static_cast<bool>(launcher_); }

  void onEnable() override;
  void lateUpdate() override;

 private:
  friend class MissilePool;
  friend void retireMissileAfter(Entity& missile, float seconds);

  Ref<Component> launcher_;  // the pool's owner; absent: the copy goes for good
  double retireAt_ = -1.0;   // game time of a delayed removal in this flight; < 0: none
};

// Puts a missile away now: hidden back into its pool, or destroyed when it has none. A copy
// already put away is left as it is.
void retireMissile(Entity& missile);

// The same once `seconds` of game time have passed. For a pooled copy the removal belongs to
// this flight only: a copy put away sooner and fired again is not cut short by it.
void retireMissileAfter(Entity& missile, float seconds);

}  // namespace rs
