#pragma once
// The flight of one pooled shell, shared by the artillery turret and the gunners: on a
// ballistic arc in the vertical plane through the target, or steered at the shooter's
// current target (homing), until its flight time has passed. The shell hides itself (and so
// returns to its pool) through its own components; a shell back in its pool is no longer
// flown, so a second shot that takes it again is the only one moving it.

#include <string_view>

#include "enemies/turrets/Ballistic.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/math/Math.h"

namespace rs {

class Component;
class Entity;
class ProjectilePool;
class Rigidbody;
class Time;

struct ShellShot {
  Ref<Rigidbody> copy;
  // The shooter's `closest`, read each frame: a target that is gone is no longer chased.
  const Ref<Entity>* target = nullptr;
  ballistic::Launch launch;
  bool onArc = false;        // the shooter's `Isprojectile`
  float homingSpeed = 0.0f;  // times the frame time: the homing velocity
  const Time* time = nullptr;
};

Sequence FlyShell(ShellShot shot);

// A pooled shooter's shot made ready: the launch values from `muzzle` to `aim`, and the first
// free shell of `pool` shown at the muzzle facing the target. Null when there is no arc (logged
// once per shooter through `noArcReported`) or no free shell (the shot is lost).
Rigidbody* readyShell(const Component& shooter, std::string_view shooterClass, ProjectilePool& pool,
                      const Vec3& muzzle, const Vec3& aim, float firingAngle, float gravity,
                      bool& noArcReported, ballistic::Launch& launch);

}  // namespace rs
