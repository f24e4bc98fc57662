/*
 * Runs an enemy helicopter's gun from a pool filled once at start. When a scan is due, the target
 * and the sight flag are refreshed and View() acts on the flag. Every frame with a target then
 * measures angle and distance to it and fires when cone, range and interval all allow.
 */
#include "enemies/helis/Eheli_Weaponsystem.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

void Eheli_Weaponsystem::awake() {
  if (!isground) return;
  if (AttackAI* ai = F_AI.get()) ai->setEnabled(false);
  if (FlightSystem* flight = F_Sys.get()) flight->setEnabled(false);
}

void Eheli_Weaponsystem::start() {
  if (!Bullet) {
    log(entity().name() + ": no shot template (Bullet), the gun holds fire");
  } else {
    Roketlist.fill(world(), Bullet.get(), Magsize);
    if (Roketlist.size() == 0) {
      log(entity().name() + ": the shot template has no rigid body, the gun holds fire");
    }
  }
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
}

void Eheli_Weaponsystem::onDestroy() { Roketlist.release(world()); }

Entity* Eheli_Weaponsystem::ClosestObj() {
  closest = rs::ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, found_);
  is_encounterrange = static_cast<bool>(closest);
  return closest.get();
}

void Eheli_Weaponsystem::Field_Encounter() {
  rs::Field_Encounter(world(), {transform().position(), rangeofview, true, PlayerSource::Registry},
                      Plyer, is_in_view);
}

void Eheli_Weaponsystem::View() {
  // body is needed for more than showing: without it the flight hold below is not lifted either.
  if (!body) return;
  if (is_in_view) {
    if (isground) {
      isground = false;
      if (AttackAI* ai = F_AI.get()) ai->setEnabled(true);
      if (FlightSystem* flight = F_Sys.get()) flight->setEnabled(true);
    }
    show(body, true);
  } else {
    show(body, false);
  }
}

float Eheli_Weaponsystem::AngleValue(const Transform& Target, const Transform& own) {
  _Angle = rs::AngleValue(Target, own, DirectionValue);
  return _Angle;
}

void Eheli_Weaponsystem::update() {
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Registry);
  if (scanDue(counter, cycle)) {
    ClosestObj();
    Field_Encounter();
    View();
  }
  if (!is_encounterrange) return;
  // A target destroyed since the scan is not shot at until the next one finds another.
  const Entity* target = closest.get();
  if (!target) return;
  Angle = AngleValue(target->transform(), transform());
  Distance = glm::length(target->transform().position() - transform().position());
  const double now = time().time();
  if (time().deltaTime() <= 0.0f) return;  // paused: the gun waits
  // With distnce at its default of 0 no distance passes, so it must be set before the gun can
  // shoot.
  if (Angle <= LockedObjectAngle && Distance < static_cast<float>(distnce) && now >= Nextfire) {
    // The interval starts before fire() looks for a free copy: at 10 s with a delay of 3.5 the
    // next try is at 13.5 s, whether or not a shot left.
    Nextfire = static_cast<float>(now + delt_time_fire);
    fire();
  }
}

void Eheli_Weaponsystem::fire() {
  const Entity* target = closest.get();
  // The shot's speed is taken from the frame time: a paused frame would leave it hanging.
  const float dt = time().deltaTime();
  if (!target || dt <= 0.0f) return;
  Rigidbody* shot = Roketlist.firstFree();
  if (!shot) return;
  const Transform& muzzle = berrel ? berrel->transform() : transform();
  // The direction runs from the gun's own position, not the muzzle's, to where the target is now,
  // with no lead.
  const Vec3 heading = normalizedOrZero(target->transform().position() - transform().position());
  // With bulletspeed 1200 and a frame of 0.02 s the shot leaves at 24 units per second.
  ProjectilePool::launch(*shot, muzzle.position(), muzzle.rotation(), heading * bulletspeed * dt);
}

}  // namespace rs
