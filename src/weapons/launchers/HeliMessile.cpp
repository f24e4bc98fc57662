/*
 * Feeds a rack that fires single missiles and guides the newest. The update refreshes the target
 * every few frames, then either steers the flying missile onto it or pushes it along the rack's
 * nose. Firing takes a copy from the pool and stores its body in Roket, which hands the steering
 * over from the previous missile. The missile data must be set before anything scans, steers or
 * fires.
 */
#include "weapons/launchers/HeliMessile.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/PooledMissile.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"
#include "weapons/launchers/MissileSteering.h"

namespace rs {

std::string HeliMessile::contentProblem() const {
  if (!M) return "M (the missile data) is not set";
  if (!Messaile) return "Messaile (the missile template) is not set";
  return {};
}

void HeliMessile::start() {
  if (M) M_count = M->Megsize;
  showCount(M_countText, M_count);
  if (const Entity* source = Messaile.get()) pool_.fill(*this, *source);
}

void HeliMessile::onDestroy() { pool_.release(); }

// Reads M unchecked, so callers test it first.
void HeliMessile::pushForward(Rigidbody& missile) const {
  missile.addForce(transform().forward() * M->M_U_Speed * time().deltaTime());
}

void HeliMessile::update() {
  if (!instance) instance = this;
  if (!M) return;
  const Vec3 own = transform().position();
  // Between scans the last target is kept; only its position is read afresh each frame.
  if (scanDue(count, cycle)) {
    const Vec3 ahead = transform().forward();
    closest = ClosestObj(world(), {Ttag, own, static_cast<float>(M->Range), &ahead, &curDistance},
                         scanBuffer_);
  }

  Rigidbody* missile = flying(Roket);
  if (!missile) return;
  if (const Entity* target = closest.get()) {
    const Vec3 at = target->transform().position();
    targetRotation = lookRotation(at - own);
    // The turn share is clamped to 1: at Rspeed 50 a 0.01 s frame covers half the remaining angle,
    // and 0.02 s or more all of it.
    steerMissile(missile->entity().transform(), targetRotation,
                 time().deltaTime() * static_cast<float>(Rspeed), at,
                 M->M_F_Speed * time().smoothDeltaTime());
  } else {
    pushForward(*missile);
  }
}

void HeliMessile::shoot() {
  // Mcount alone limits firing; M_count only feeds the label.
  if (!M || Mcount >= M->Megsize) return;
  if (!Messaile) {
    // Without a template the press is refused, so no missile is counted as spent.
    if (!told_) log("HeliMessile on " + entity().name() + ": no missile template (Messaile)");
    told_ = true;
    return;
  }
  if (AudioSource* sound = mes.get()) sound->play();
  const Transform& from = berrel ? berrel->transform() : transform();
  Entity& copy = pool_.launch(*this, *Messaile, from);
  Roket = copy.getComponent<Rigidbody>();
  if (Rigidbody* missile = Roket.get(); missile && !closest) pushForward(*missile);
  retireMissileAfter(copy, destroytime);
  ++Mcount;
  --M_count;
  showCount(M_countText, M_count);
}

}  // namespace rs
