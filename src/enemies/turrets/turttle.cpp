/*
 * Scans on a frame cadence and fires only from inside a scan: update calls ClosestObj, which
 * stores the target and calls shoot straight away. The cooldown in Nextfire therefore ends in a
 * shot only at the next scan that finds a target.
 */
#include "enemies/turrets/turttle.h"

#include "enemies/turrets/MuzzleEffects.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

void turttle::start() {
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
}

Entity* turttle::ClosestObj() {
  closest = rs::ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, found_);
  if (closest) shoot();
  return closest.get();
}

void turttle::Field_Encounter() {
  rs::Field_Encounter(world(), {transform().position(), rangeofview, false, PlayerSource::Tag},
                      Plyer, is_in_view);
}

void turttle::View() { rs::View(is_in_view, body); }

void turttle::update() {
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
  // scanDue stands first so that it is called even in frames without a player.
  if (!scanDue(counter, cycle) || !Plyer) return;
  Field_Encounter();
  View();
  ClosestObj();
}

void turttle::shoot() {
  const Entity* target = closest.get();
  const Entity* prototype = Bullet.get();
  if (!target || !prototype) return;
  const double now = time().time();
  if (now < Nextfire) return;
  // A shot at 10.0 with delytime 2 sets 12.0; a scan at 11.9 fires nothing.
  Nextfire = static_cast<float>(now + delytime);
  const Transform& muzzle = berrel ? berrel->transform() : transform();
  Entity& copy = world().instantiate(*prototype, muzzle.position(), muzzle.rotation());
  b = copy.getComponent<Rigidbody>();
  playMuzzleEffects(Anim, s, a);
  if (b) {
    const Vec3 heading =
        normalizedOrZero(target->transform().position() - transform().position());
    // With bulletspeed 1000 and a frame of 0.02 seconds the push is 20.
    b->addForce(heading * bulletspeed * time().deltaTime());
  }
  world().destroy(copy, destroytime);
}

}  // namespace rs
