#pragma once
// A free list of effect copies: explosions, splashes and the like that a death shows for a
// few seconds. Each copy is made once and reused: shown at a position for its time, hidden
// again when the time is up, and free while hidden. A steady fight thus makes no new
// entities once every effect on screen at the same time has had its copy made.
//
// The copies live under the free list's own entity, so they go with the scene.

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class EffectCopies : public Component {
 public:
  static inline Ref<EffectCopies> instance;

  // The free list of the scene `user` plays in; made on first use.
  static EffectCopies& of(Component& user);

  // Shows a copy of `source` at the pose for `lifetime` seconds of game time, then hides it.
  Entity& show(Entity& source, const Vec3& position, const Quat& rotation,
               float lifetime);

  // How many copies of `source` exist, and how many of them are shown.
  std::size_t copiesOf(const Entity& source) const;
  std::size_t shownOf(const Entity& source) const;

  void awake() override;
  void update() override;

 private:
  struct Copy {
    Ref<Entity> entity;
    double hideAt = 0.0;
  };
  struct Pool {
    Ref<Entity> source;
    std::vector<Copy> copies;
  };

  Pool& poolFor(Entity& source);
  const Pool* findPool(const Entity& source) const;

  std::vector<Pool> pools_;
};

}  // namespace rs
