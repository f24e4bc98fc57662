#include "enemies/sites/E_AirMissile.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {
// How hard a missile that lost its target is pushed off to the rail's left, per second.
constexpr float kDriftForce = 50.0f;
}  // namespace

void E_AirMissile::update() {
  const Vec3 own = transform().position();
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Registry);
  if (scanDue(counter, cycle)) {
    Field_Encounter(world(), {own, rangeofview, true, PlayerSource::Registry}, Plyer, is_in_view);
    closest = ClosestObj(world(), {Ttag, own, rangeOfEncounter}, scanBuffer_);
    is_encounterrange = static_cast<bool>(closest);
    View(is_in_view, body);
  }

  if (is_encounterrange) {
    // A target destroyed since the scan pauses everything until the next one.
    if (Entity* target = closest.get()) {
      _Angle = AngleValue(target->transform(), transform(), DirectionValue);
      Angle = _Angle;
      Distance = glm::length(target->transform().position() - own);
      if (Angle <= LockedObjectAngle && Distance < static_cast<float>(distnce) && launchDue()) {
        fire();
      }
      steer(target->transform().position());
    }
  } else if (Rigidbody* missile = flyingMissile()) {
    missile->addForce(-transform().right() * time().deltaTime() * kDriftForce);
  }
}

}  // namespace rs
