/*
 * Scans at intervals but aims and fires every frame. A scan stores the target in closest and
 * is_encounterrange; between scans update uses them to turn the unit and to fire whenever the
 * cooldown allows. Driving is decided in two places, ClosestObj and View, and the later call in a
 * scan wins.
 */
#include "enemies/vehicles/Move.h"

#include "enemies/GroundAim.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

void Move::start() {
  pool_.fill(world(), Bullet.get(), Magsize);
  if (!Bullet) log("Move on " + entity().name() + ": no Bullet template, it holds fire");
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
}

void Move::onDestroy() { pool_.release(world()); }

void Move::update() {
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
  if (scanDue(counter, cycle)) {
    // Must run before View, which reads is_encounterrange and has the last word: a unit out of
    // view is stopped even though ClosestObj has just let it drive on.
    ClosestObj();
    if (Plyer) {
      Field_Encounter();
      View();
    }
  }
  const float dt = time().deltaTime();
  if (!is_encounterrange) {
    ground_aim::rest(transform(), dt, targetRotaion1);
    return;
  }
  // A target destroyed since the last scan leaves the gunner still until the next one.
  Entity* target = closest.get();
  if (!target) return;
  ground_aim::aimAt(transform(), target->transform().position(), dt, direction, targetRotaion);
  // The cooldown starts before fire is tried, so a shot lost for want of a free copy also waits it
  // out: at 10.0 with delt_time_fire 3.5 the next try comes at 13.5.
  if (time().time() >= Nextfire) {
    Nextfire = time().time() + delt_time_fire;
    fire();
  }
}

Entity* Move::ClosestObj() {
  Entity* found = rs::ClosestObj(
      world(), ClosestQuery{.tag = Ttag, .origin = transform().position(), .range = rangeOfEncounter},
      gos_);
  closest = found;
  is_encounterrange = found != nullptr;
  if (Isnavmove) setMoving(!is_encounterrange);  // stop to fire, move on when none is near
  return found;
}

void Move::Field_Encounter() {
  rs::Field_Encounter(world(), EncounterQuery{.origin = transform().position(), .rangeofview = rangeofview},
                      Plyer, is_in_view, &distance);
}

void Move::View() {
  // Without a body, being out of view does not stop the unit either.
  if (!body) return;
  if (is_in_view) {
    if (Isnavmove && !is_encounterrange) setMoving(true);
    show(body, true);
  } else {
    if (Isnavmove) setMoving(false);
    show(body, false);
  }
}

void Move::fire() {
  Rigidbody* shot = pool_.firstFree();
  Entity* target = closest.get();
  if (!shot || !target) return;
  const Transform& muzzle = berrel ? berrel->transform() : transform();
  Entity& copy = shot->entity();
  copy.transform().setPositionAndRotation(muzzle.position(), muzzle.rotation());
  copy.setActive(true);
  shot->setVelocity(Vec3(0.0f));  // a copy back from an earlier flight starts afresh
  const Vec3 toTarget = normalizedOrZero(target->transform().position() - transform().position());
  shot->addForce(toTarget * bulletspeed * time().smoothDeltaTime());
}

void Move::setMoving(bool moving) {
  // Zero torque takes the drive away; bodyTorqe keeps the cruising value to restore, so maxTorque
  // is overwritten at each call.
  if (SelfDrive* drive = S_Drive.get()) drive->maxTorque = moving ? drive->bodyTorqe : 0.0f;
  if (issoldier) {
    if (Animator* walker = Soldier.get()) walker->SetFloat("Speed", moving ? 1.0f : 0.0f);
  }
}

}  // namespace rs
