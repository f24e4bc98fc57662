/*
 * Fills a missile pool at start, launches from it and moves the launched missile by writing its
 * transform directly. A launch stores its missile as the current one, so an earlier one still in
 * flight gets no further steering. The timing check, the launch and the steering are separate
 * steps that a derived site combines.
 */
#include "enemies/sites/SteeredLauncher.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"

namespace rs {

void SteeredLauncher::start() {
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
  if (!Bullet) {
    log(entity().name() + ": no missile template (Bullet), the site holds fire");
    return;
  }
  Roketlist.fill(world(), Bullet.get(), Magsize);
  if (Roketlist.size() == 0) {
    log(entity().name() + ": the missile template has no rigid body, the site holds fire");
  }
}

void SteeredLauncher::onDestroy() { Roketlist.release(world()); }

void SteeredLauncher::fire() {
  Rigidbody* missile = Roketlist.firstFree();
  if (!missile) return;
  const Transform& rail = berrel ? berrel->transform() : transform();
  ProjectilePool::launch(*missile, rail.position(), rail.rotation(), Vec3(0.0f));
  missile->setAngularVelocity(Vec3(0.0f));
  temrigbodybullet = missile;
}

void SteeredLauncher::steer(const Vec3& target) {
  Rigidbody* missile = flyingMissile();
  if (!missile) return;
  const float dt = time().deltaTime();
  Transform& t = missile->entity().transform();
  const Quat tailToTarget = lookRotation(transform().position() - target);
  const Quat rotation = slerp(t.rotation(), tailToTarget, dt * static_cast<float>(rotaionspeed));
  // The clamp keeps a long frame from carrying the missile past the target: at speed 1, a 0.02 s
  // frame closes 2% of the way.
  const Vec3 position = slerp(t.position(), target, clamp01(bulletspeed * dt));
  t.setPositionAndRotation(position, rotation);
}

Rigidbody* SteeredLauncher::flyingMissile() const {
  Rigidbody* missile = temrigbodybullet.get();
  return missile && !ProjectilePool::isFree(*missile) ? missile : nullptr;
}

bool SteeredLauncher::launchDue() {
  const double now = time().time();
  if (now < Nextfire) return false;
  // A granted launch uses up its slot whether or not a missile is free: granted at 10.0 with a 3.5
  // s delay, the next comes at 13.5.
  Nextfire = static_cast<float>(now + delt_time_fire);
  return true;
}

}  // namespace rs
