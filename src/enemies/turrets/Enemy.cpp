/*
 * Scans periodically for a target and for the player's distance, then turns and fires each frame
 * on the stored results. The target search decides whether the turret engages, while the player's
 * distance only decides whether the body shows. Each shot instantiates a bullet and pushes it with
 * a force, so there is no pool to fill or release.
 */
#include "enemies/turrets/Enemy.h"

#include "enemies/GroundAim.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

void Enemy::start() {
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
}

Entity* Enemy::ClosestObj() {
  closest = rs::ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, found_);
  is_encounterrange = static_cast<bool>(closest);
  return closest.get();
}

void Enemy::Field_Encounter() {
  rs::Field_Encounter(world(), {transform().position(), rangeofview, false, PlayerSource::Tag},
                      Plyer, is_in_view, &distance);
}

void Enemy::View() { rs::View(is_in_view, body); }

void Enemy::update() {
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
  if (scanDue(counter, cycle)) {
    ClosestObj();
    // The target search above runs without a player, but visibility needs one; with none, the body
    // stays as the last scan left it.
    if (Plyer) {
      Field_Encounter();
      View();
    }
  }
  const float dt = time().deltaTime();
  if (is_encounterrange) {
    // A target destroyed since the scan leaves the turret still until the next one.
    if (!closest) return;
    shoot();
    ground_aim::aimAt(transform(), closest->transform().position(), dt, direction,
                      targetRotaion);
  } else {
    ground_aim::rest(transform(), dt, targetRotaion1);
  }
}

void Enemy::shoot() {
  const Entity* target = closest.get();
  const Entity* prototype = Bullet.get();
  if (!target || !prototype) return;
  const double now = time().time();
  if (now < Nextfire) return;
  // The delay starts only once a target and a template are known, so a missing one does not use up
  // a shot.
  Nextfire = static_cast<float>(now + delytime);
  const Transform& muzzle = berrel ? berrel->transform() : transform();
  Entity& copy = world().instantiate(*prototype, muzzle.position(), muzzle.rotation());
  b = copy.getComponent<Rigidbody>();
  if (b) {
    // The push runs from the turret's position to the target, not along the barrel, so a bullet
    // can leave before the turret has finished turning. A target at the turret's own position
    // gives a zero heading and no push.
    const Vec3 heading =
        normalizedOrZero(target->transform().position() - transform().position());
    // With 1500 and a smoothed frame of 0.02 s, the force is 30.
    b->addForce(heading * bulletspeed * time().smoothDeltaTime());
  }
}

}  // namespace rs
