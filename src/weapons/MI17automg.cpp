/*
 * Turns a gun toward the nearest tagged entity and launches pooled projectiles at it. Each
 * update() stores the scan result in closest, and shoot() reads it, so the scan has to come first.
 * start() fills the pool that shoot() walks, and onDestroy() releases it. b_count links firing to
 * reloading: shoot() raises it and Wait() clears it.
 */
#include "weapons/MI17automg.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {
constexpr float kTurnRate = 10.0f;
}  // namespace

void MI17automg::start() {
  counter = 0;
  Ammo.fill(world(), Bullet.get(), Ammocount);
}

void MI17automg::onDestroy() { Ammo.release(world()); }

// Read at each use: the upgrade loader may fill the data after this gun has started.
float MI17automg::shotSpeed() const {
  return bullet ? static_cast<float>(bullet->Speed) : bulletspeed;
}
int MI17automg::magazine() const { return bullet ? bullet->Megsize : Megsize; }
float MI17automg::reload() const { return bullet ? bullet->Reload_time : reloadtime; }

void MI17automg::update() {
  closest = ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, scanBuffer_);
  is_encounterrange = static_cast<bool>(closest);

  if (is_encounterrange && closest) {
    const Vec3 toTarget = closest->transform().position() - transform().position();
    // The step is a share of the angle still left: a 0.02 s frame gives 0.2, so the turn slows as
    // it closes in.
    transform().setRotation(
        slerp(transform().rotation(), lookRotation(toTarget), time().deltaTime() * kTurnRate));
    shoot();
  }

  // Starts again on every frame the magazine stays empty; each one resets the count when
  // its own wait ends.
  if (b_count >= static_cast<float>(magazine())) startSequence(Wait());
}

void MI17automg::shoot() {
  if (!closest) return;
  for (std::size_t i = 0; i < Ammo.size(); ++i) {
    Rigidbody* copy = Ammo.at(i);
    const double now = time().time();
    // A launch at time 20 with delytime 4 moves Nextfire to 24, so later copies in this pass fail
    // the time test. With delytime 0, one call can launch several.
    if (!(b_count <= static_cast<float>(magazine()) && now >= Nextfire && copy &&
          ProjectilePool::isFree(*copy))) {
      continue;
    }
    Entity* muzzle = counter == 0 ? berrel.get() : berrelr.get();
    counter = counter == 0 ? 1 : 0;
    const Entity& from = muzzle ? *muzzle : entity();
    // Measured from the gun itself, not the muzzle, so both barrels share one heading.
    const Vec3 heading = normalizedOrZero(closest->transform().position() - transform().position());
    ProjectilePool::launch(*copy, from.transform().position(), from.transform().rotation(),
                           heading * shotSpeed() * 2.0f);
    b = copy;
    if (Sound) Sound->play();
    if (par) par->Play();
    Nextfire = static_cast<float>(now + delytime);
    b_count += 1.0f;
  }
}

Sequence MI17automg::Wait() {
  co_await WaitSeconds(reload());
  b_count = 0.0f;
}

}  // namespace rs
