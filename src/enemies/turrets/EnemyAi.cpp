/*
 * Drives a unit that stops to fight: a target search on every frame sets whether it moves, and the
 * same result chooses between resting and aiming. Visibility is checked less often, on a frame
 * counter, and shows or hides the body. Shots come from a pool filled at start and are flown by a
 * sequence once a launch has been solved.
 */
#include "enemies/turrets/EnemyAi.h"

#include "enemies/GroundAim.h"
#include "enemies/turrets/ShellFlight.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

void EnemyAi::start() {
  Roketlist.fill(world(), Bullet.get(), Magsize);
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Registry);
}

void EnemyAi::onDestroy() { Roketlist.release(world()); }

Entity* EnemyAi::ClosestObj() {
  closest = rs::ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, gos);
  is_encounterrange = static_cast<bool>(closest);
  return closest.get();
}

void EnemyAi::Field_Encounter() {
  rs::Field_Encounter(world(),
                      {transform().position(), rangeofview, false, PlayerSource::Registry},
                      Plyer, is_in_view, &distance);
}

void EnemyAi::View() {
  // With no body assigned, this leaves the drive untouched as well as the display.
  if (!body) return;
  if (is_in_view) {
    // A visible unit is set moving only while it has no target, so showing the body does not undo
    // the stop made earlier in the frame.
    if (Isnavmove && !is_encounterrange) drive(true);
    show(body, true);
  } else {
    if (Isnavmove) drive(false);
    show(body, false);
  }
}

void EnemyAi::drive(bool moving) {
  // Movement is switched through the torque limit: the drive's own body torque to go, zero to
  // stop. The soldier's animation speed follows the same switch, so legs and motion agree.
  if (SelfDrive* drive = S_Drive.get()) drive->maxTorque = moving ? drive->bodyTorqe : 0.0f;
  if (issoldier && Soldier) Soldier->SetFloat("Speed", moving ? 1.0f : 0.0f);
}

void EnemyAi::update() {
  // The search runs every frame: the unit stops the moment a target comes in range.
  ClosestObj();
  if (Isnavmove) drive(!is_encounterrange);

  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Registry);
  ++counter;
  // The counter keeps rising while no player is known, so the check runs on the first frame one is
  // found if the cycle has already passed. It must exceed the cycle: with a cycle of 5, a count
  // restarted from 0 triggers on the sixth frame.
  if (counter > cycle && Plyer) {
    Field_Encounter();
    View();
    counter = 0;
  }

  const float dt = time().deltaTime();
  if (!is_encounterrange || !closest) {
    ground_aim::rest(transform(), dt, targetRotaion1);
    return;
  }
  ground_aim::aimAt(transform(), closest->transform().position(), dt, direction, targetRotaion);
  const double now = time().time();
  if (now >= Nextfire) {
    // The next time is set before firing, so a shot that finds no shell or no arc is not retried
    // on the following frame.
    Nextfire = static_cast<float>(now + delt_time_fire);
    fire();
  }
}

void EnemyAi::fire() {
  const Entity* target = closest.get();
  if (!target) return;
  const Vec3 muzzle = berrel ? berrel->transform().position() : transform().position();
  ballistic::Launch launch;
  Rigidbody* copy = readyShell(*this, "EnemyAi", Roketlist, muzzle, target->transform().position(),
                               firingAngle, gravity, noArcReported_, launch);
  // Without a shell to fly no sequence starts, and the unit goes on aiming until the next shot is
  // due.
  if (!copy) return;
  startSequence(FlyShell({copy, &closest, launch, Isprojectile, B_Speed, &time()}));
}

}  // namespace rs
