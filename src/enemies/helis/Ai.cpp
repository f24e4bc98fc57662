/*
 * Scans for a target at intervals and turns by the last result every frame. ClosestObj() sets
 * closest and is_encounterrange and halts or frees the mover; update() then picks between aiming
 * and settling by those two values.
 */
#include "enemies/helis/Ai.h"

#include "enemies/GroundAim.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

void Ai::start() { counter = firstScanCount(random(), rangeofCounter); }

Entity* Ai::ClosestObj() {
  closest = rs::ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, found_);
  is_encounterrange = static_cast<bool>(closest);
  if (NavMover* mover = mov.get()) {
    if (is_encounterrange) {
      // Each scan that finds a target asks for the hold again, and the first one that finds none
      // resumes the mover without waiting the 120 seconds out.
      mover->pause(kHoldSeconds);
    } else {
      mover->resume();
    }
  }
  return closest.get();
}

// Its results, is_in_view and distance, steer nothing in update().
void Ai::Field_Encounter() {
  rs::Field_Encounter(world(), {transform().position(), rangeofview, false, PlayerSource::Tag},
                      Plyer, is_in_view, &distance);
}

void Ai::update() {
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
  if (scanDue(counter, cycle)) {
    ClosestObj();
    if (Plyer) Field_Encounter();
  }
  const float dt = time().deltaTime();
  if (!is_encounterrange) {
    ground_aim::rest(transform(), dt, targetRotaion1);
  } else if (const Entity* target = closest.get()) {
    ground_aim::aimAt(transform(), target->transform().position(), dt, direction,
                      targetRotaion);
  }
  // A target destroyed since the scan leaves the unit still until the next one.
}

}  // namespace rs
