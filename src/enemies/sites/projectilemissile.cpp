#include "enemies/sites/projectilemissile.h"

#include "enemies/sites/PhysicsUtil.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/EffectCopies.h"

namespace rs {

namespace {
constexpr float kBurstSeconds = 5.0f;  // how long the burst shows
}  // namespace

void projectilemissile::start() {
  if (!(gravity < 0.0f)) {
    log(entity().name() + ": gravity must pull down (below 0), the missile stays idle");
    return;
  }
  const int chosen = pickName();
  if (chosen < 0) {
    log(entity().name() + ": no target names, the missile stays idle");
    return;
  }
  range = chosen;
  const std::string& name = target[static_cast<std::size_t>(chosen)];
  const Entity* aim = world().find(name);
  if (!aim) {
    log(entity().name() + ": no entity named '" + name + "' to aim at, the missile stays idle");
    return;
  }
  dest = aim->transform().position();
  position = transform().position();
  if (!PhysicsUtil::ReachesTarget(position, dest, gravity, hight)) {
    log(entity().name() + ": the arc cannot come down on '" + name +
        "' (its top lies below it), the missile stays idle");
    return;
  }
  Velocity = PhysicsUtil::GetParabolaInitVelocity(position, dest, gravity, hight, 0.0f);
  transform().lookAt(PhysicsUtil::GetParabolaNextPosition(position, Velocity, gravity,
                                                          Component::time().deltaTime()));
  ready_ = true;
}

int projectilemissile::pickName() {
  // Slots the editor left empty name nothing: the pick is among the filled ones.
  int listed = 0;
  for (const std::string& name : target) listed += name.empty() ? 0 : 1;
  if (listed == 0) return -1;
  int skip = random().range(0, listed);
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i].empty()) continue;
    if (skip-- == 0) return static_cast<int>(i);
  }
  return -1;
}

void projectilemissile::update() {
  if (!ready_ || entity().destroyPending()) return;  // already burst on something it struck
  const float dt = Component::time().deltaTime();
  deltaTime = dt;
  time += dt;
  if (time <= Waittime || dt <= 0.0f) return;
  position = PhysicsUtil::GetParabolaNextPosition(position, Velocity, gravity, dt);
  transform().setPosition(position);
  Velocity.y += gravity * deltaTime;
  transform().lookAt(PhysicsUtil::GetParabolaNextPosition(position, Velocity, gravity, deltaTime));
  // Only on the way down: a target above the launch point is not reached on the climb.
  if (Velocity.y <= 0.0f && position.y <= dest.y) burst();
}

void projectilemissile::burst() {
  ready_ = false;
  // Without a burst of its own it shows the scene's explosion.
  Entity* source = Explo ? Explo.get() : world().findWithTag("LL");
  if (source) {
    EffectCopies::of(*this).show(*source, position, source->transform().rotation(),
                                 kBurstSeconds);
  }
  world().destroy(entity());
}

}  // namespace rs
