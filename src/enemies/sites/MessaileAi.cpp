/*
 * Runs a turning launcher each frame: find the nearest target, steer the missile in flight, swing
 * the launcher, then fire if a launch is due. The slower view check runs only when scanDue allows
 * it.
 */
#include "enemies/sites/MessaileAi.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {
constexpr float kTurnRate = 20.0f;
}  // namespace

void MessaileAi::update() {
  const Vec3 own = transform().position();
  closest = ClosestObj(world(), {Ttag, own, rangeOfEncounter}, scanBuffer_);
  is_encounterrange = static_cast<bool>(closest);
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Registry);
  if (scanDue(counter, cycle)) {
    Field_Encounter(world(), {own, rangeofview, true, PlayerSource::Registry}, Plyer, is_in_view);
    closest = ClosestObj(world(), {Ttag, own, rangeOfEncounter}, scanBuffer_);
    is_encounterrange = static_cast<bool>(closest);
    View(is_in_view, body);
  }

  Entity* target = closest.get();
  // The player must be found as well as a target; otherwise the launcher neither steers, turns nor
  // fires.
  if (!is_encounterrange || !target || !Plyer) return;
  const Vec3 at = target->transform().position();
  steer(at);
  turnToward(at);
  if (launchDue()) fire();
}

void MessaileAi::turnToward(const Vec3& target) {
  // Points from the target to the launcher, so facing along it turns the back to the target. With
  // the target directly above or below, the current forward is used instead.
  Vec3 away = transform().position() - target;
  away.y = 0.0f;
  if (away == Vec3(0.0f)) away = transform().forward();
  transform().setRotation(
      slerp(transform().rotation(), lookRotation(away), kTurnRate * time().deltaTime()));
}

}  // namespace rs
