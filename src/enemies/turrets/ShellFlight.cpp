#include "enemies/turrets/ShellFlight.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/ProjectilePool.h"

namespace rs {

namespace {
// Still out of its pool: shown.
Rigidbody* flying(const Ref<Rigidbody>& copy) {
  Rigidbody* body = copy.get();
  return body && body->entity().activeSelf() ? body : nullptr;
}
}  // namespace

Sequence FlyShell(ShellShot shot) {
  float t = 0.0f;
  // The first step is taken in the frame of the shot.
  while (t < shot.launch.T) {
    Rigidbody* body = flying(shot.copy);
    if (!body) co_return;
    const float dt = shot.time->deltaTime();
    // A homing shell is steered while its target exists; while time stands still it keeps
    // its speed for when time runs again.
    if (shot.onArc) {
      body->transform().translate(ballistic::arcStep(shot.launch, t, dt), Space::Self);
    } else if (const Entity* target = shot.target ? shot.target->get() : nullptr;
               target && dt > 0.0f) {
      const Vec3 heading =
          normalizedOrZero(target->transform().position() - body->transform().position());
      body->setVelocity(heading * shot.homingSpeed * dt);
    }
    t += dt;
    co_await WaitFrame();
  }
  // A shell that missed flies on down its arc rather than stopping dead in the air.
  if (Rigidbody* body = flying(shot.copy); body && shot.onArc && shot.launch.T > 0.0f) {
    body->setVelocity(body->transform().rotation() * ballistic::arcVelocity(shot.launch, t));
  }
}

Rigidbody* readyShell(const Component& shooter, std::string_view shooterClass, ProjectilePool& pool,
                      const Vec3& muzzle, const Vec3& aim, float firingAngle, float gravity,
                      bool& noArcReported, ballistic::Launch& launch) {
  launch = ballistic::solve(glm::length(aim - muzzle), firingAngle, gravity);
  if (launch.solution == ballistic::Solution::NoArc) {
    if (!noArcReported) {
      noArcReported = true;
      shooter.log(std::string(shooterClass) + " on " + shooter.entity().name() +
                  ": no arc at firingAngle " + std::to_string(firingAngle) + " and gravity " +
                  std::to_string(gravity) + ", it holds fire");
    }
    return nullptr;
  }
  Rigidbody* copy = pool.firstFree();
  if (!copy) return nullptr;  // every shell still out: this shot is lost
  ProjectilePool::launch(*copy, muzzle, lookRotation(aim - muzzle), Vec3(0.0f));
  return copy;
}

}  // namespace rs
