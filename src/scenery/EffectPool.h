#pragma once
// A stock of hidden copies of one effect (a splash, a burst of shards, a puff of dust), made
// once so that playing an effect during a mission copies nothing. Play shows the first free
// copy (a copy is free while hidden) where it is asked; the copy's PooledEffect hides it again
// when its lifetime is over. With every copy busy, the one shown longest ago is cut short and
// used again: a late splash matters more than the end of an old one.
//
// Pools are found by the template they copy: every pool is listed class-wide while it lives
// (a pool leaves the list when it is destroyed, so a scene change clears it). Obtain finds the
// pool of a template or makes one, so a component only needs its effect template.

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class EffectPool : public Component {
 public:
  Ref<Entity> effect;  // the template to copy
  int size = 4;        // copies made on start

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Shows a copy at the pose; returns it, or null when the pool has no template.
  Entity* Play(const Vec3& position, const Quat& rotation);

  // Copies shown right now.
  int busyCount() const;
  int copyCount() const { return static_cast<int>(copies_.size()); }

  // The first live pool copying `prototype`, or null.
  static EffectPool* Find(const Entity* prototype);
  // That pool, or a new one of `size` copies on an entity of its own in the world's scene.
  static EffectPool& Obtain(World& world, Entity& prototype, int size);

 private:
  void fill();

  std::vector<Ref<Entity>> copies_;
  std::vector<double> shownAt_;
  bool filled_ = false;
  static std::vector<Ref<EffectPool>> pools_;
};

}  // namespace rs
