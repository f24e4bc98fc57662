/*
 * Fires two missiles per press and steers the newest one from each launch point. The press
 * launches the first at once and starts a sequence for the second, while the update rescans for a
 * target and moves both bodies toward it. Roket and Roket1 share one pool, so each launch checks
 * that they do not name the same copy.
 */
#include "weapons/launchers/Multimissile.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/ShowEntity.h"
#include "weapons/PooledMissile.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"
#include "weapons/launchers/MissileSteering.h"

namespace rs {

std::string Multimissile::contentProblem() const {
  if (!m) return "m (the missile data) is not set";
  if (!Messaile) return "Messaile (the missile template) is not set";
  return {};
}

void Multimissile::start() {
  if (m) M_count = m->Megsize;
  show(crosshair, false);
  showCount(M_countText, M_count);
  if (const Entity* source = Messaile.get()) pool_.fill(*this, *source);
}

void Multimissile::onDestroy() { pool_.release(); }

void Multimissile::pushForward(Rigidbody& missile) const {
  missile.addForce(transform().forward() * m->M_U_Speed * time().deltaTime());
}

void Multimissile::update() {
  if (!instance) instance = this;
  if (!m) return;
  const Vec3 own = transform().position();
  if (scanDue(count, cycle)) {
    closest = ClosestObj(world(), {Ttag, own, static_cast<float>(m->Range)}, scanBuffer_);
  }

  const Entity* target = closest.get();
  // The target can vanish between scans, so it is looked up each frame before its position is
  // read.
  if (!target) {
    if (Rigidbody* missile = flying(Roket)) pushForward(*missile);
    return;
  }
  const Vec3 at = target->transform().position();
  targetRotation = lookRotation(at - own);
  // At Rspeed 500 any frame of 2 ms or longer reaches the clamp of 1, so the missile faces its
  // target at once.
  const float turn = time().deltaTime() * static_cast<float>(Rspeed);
  const float close = m->M_F_Speed * time().smoothDeltaTime();
  for (const Ref<Rigidbody>* steered : {&Roket, &Roket1}) {
    if (Rigidbody* missile = flying(*steered)) {
      steerMissile(missile->entity().transform(), targetRotation, turn, at, close);
    }
  }
}

void Multimissile::shoot() {
  if (!m || Mcount >= m->Megsize) return;
  if (!Messaile) {
    if (!told_) log("Multimissile on " + entity().name() + ": no missile template (Messaile)");
    told_ = true;
    return;
  }
  if (AudioSource* sound = mes.get()) sound->play();
  const Transform& from = berrel ? berrel->transform() : transform();
  Entity& copy = pool_.launch(*this, *Messaile, from);
  Roket = copy.getComponent<Rigidbody>();
  // A copy that was the other rail's missile has finished that flight: it is not steered twice.
  if (Roket1 == Roket) Roket1 = nullptr;
  if (!closest) {
    if (Rigidbody* missile = Roket.get()) pushForward(*missile);
    if (Rigidbody* missile = flying(Roket1)) pushForward(*missile);
  }
  // The second launch reads the target, launch point and template when its wait ends, not at the
  // press.
  startSequence(SecondLaunch());
  retireMissileAfter(copy, destroytime);
  // Counts presses, not missiles: a load of 10 allows 10 presses, each starting two launches.
  ++Mcount;
  --M_count;
  showCount(M_countText, M_count);
}

Sequence Multimissile::SecondLaunch() {
  co_await WaitSeconds(kSecondLaunchDelay);
  // The template may have been destroyed during the wait.
  if (!Messaile) co_return;
  const Transform& from = berrel1 ? berrel1->transform() : transform();
  Entity& copy = pool_.launch(*this, *Messaile, from);
  Roket1 = copy.getComponent<Rigidbody>();
  // The pool may hand back the copy Roket still names; left in both, it would be turned and drawn
  // twice per frame.
  if (Roket == Roket1) Roket = nullptr;
  // The second missile is left to its own components (its warhead's lifetime) to remove.
  if (Rigidbody* missile = Roket1.get(); missile && !closest) pushForward(*missile);
}

}  // namespace rs
