/*
 * Couples a periodic scan with per-frame turning and timed fire from a shell pool. The scan
 * refreshes visibility and the closest target; between scans, each frame works from those stored
 * results, resting when nothing was in range and otherwise aiming and firing when due. A shot
 * solves its launch first and then hands the shell to a sequence that flies it, so the turret's
 * update does not move shells. The pool is filled at start and released on destruction.
 */
#include "enemies/turrets/E_turttle.h"

#include "enemies/GroundAim.h"
#include "enemies/turrets/MuzzleEffects.h"
#include "enemies/turrets/ShellFlight.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

void E_turttle::start() {
  Roketlist.fill(world(), Bullet.get(), Magsize);
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Registry);
}

void E_turttle::onDestroy() { Roketlist.release(world()); }

Entity* E_turttle::ClosestObj() {
  closest = rs::ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, gos);
  // The flag records what the scan found, while the reference can empty later if the target is
  // destroyed.
  is_encounterrange = static_cast<bool>(closest);
  return closest.get();
}

void E_turttle::Field_Encounter() {
  rs::Field_Encounter(world(),
                      {transform().position(), rangeofview, true, PlayerSource::Registry}, Plyer,
                      is_in_view);
}

void E_turttle::View() { rs::View(is_in_view, body); }

void E_turttle::update() {
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Registry);
  if (scanDue(counter, cycle)) {
    Field_Encounter();
    View();
    ClosestObj();
  }
  const float dt = time().deltaTime();
  if (!is_encounterrange) {
    ground_aim::rest(transform(), dt, targetRotaion1);
    return;
  }
  // In range at the last scan but gone since: the turret neither rests nor fires until the next
  // scan clears the flag or finds another target.
  if (!closest) return;
  ground_aim::aimAt(transform(), closest->transform().position(), dt, direction, targetRotaion);
  const double now = time().time();
  if (now >= Nextfire) {
    // The timer advances before the shot, so an attempt that gets no shell still waits the full
    // delay.
    Nextfire = static_cast<float>(now + delytimeoffire);
    fire();
  }
}

void E_turttle::fire() {
  const Entity* target = closest.get();
  if (!target) return;
  const Vec3 muzzle = Berrel ? Berrel->transform().position() : transform().position();
  ballistic::Launch launch;
  Rigidbody* copy = readyShell(*this, "E_turttle", Roketlist, muzzle, target->transform().position(),
                               firingAngle, gravity, noArcReported_, launch);
  if (!copy) return;
  playMuzzleEffects(Anim, s, a);
  // The target reference is passed by address, so a later scan that rewrites it changes what the
  // sequence sees there.
  startSequence(FlyShell({copy, &closest, launch, Isprojectile, BulletSpeed, &time()}));
}

}  // namespace rs
