/*
 * Runs a post that looks for its target at intervals, fires on a timer and guides its newest
 * missile by hand. Each scan sets the view and encounter flags, and the frames between scans act
 * on those stored results. Firing replaces the steered body, so an earlier missile gets no more
 * steering from here.
 */
#include "weapons/launchers/Messail.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/ShowEntity.h"
#include "weapons/PooledMissile.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"
#include "weapons/launchers/MissileSteering.h"

namespace rs {

std::string Messail::contentProblem() const {
  if (!Bullet) return "Bullet (the missile template) is not set";
  return {};
}

void Messail::start() {
  // A random first count spreads the scans of several posts over different frames.
  counter = firstScanCount(random(), rangeofCounter);
  show(body, false);
  if (!Bullet)
    log("Messail on " + entity().name() + ": no missile template (Bullet), it holds fire");
  told_ = !Bullet;
  if (const Entity* source = Bullet.get()) pool_.fill(*this, *source);
}

void Messail::onDestroy() { pool_.release(); }

void Messail::update() {
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
  const Vec3 own = transform().position();
  if (scanDue(counter, cycle)) {
    Field_Encounter(world(), {own, rangeofview}, Plyer, is_in_view);
    closest = ClosestObj(world(), {Ttag, own, rangeOfEncounter}, scanBuffer_);
    is_encounterrange = static_cast<bool>(closest);
    View(is_in_view, body);
  }

  const float dt = time().deltaTime();
  if (is_encounterrange) {
    shoot();
    Rigidbody* missile = flying(b);
    // A target destroyed since the scan is not chased to where it was.
    const Entity* target = closest.get();
    if (!missile || !target) return;
    const Vec3 at = target->transform().position();
    // The direction runs from target to post, so the missile's nose points back. With bulletspeed
    // 1 and a 0.02 s frame it closes 2% of the remaining way.
    steerMissile(missile->entity().transform(), lookRotation(own - at),
                 dt * static_cast<float>(rotaionspeed), at, bulletspeed * dt);
  } else if (Rigidbody* missile = flying(b)) {
    missile->addForce(-transform().right() * dt * kDriftForce);
  }
}

void Messail::shoot() {
  const double now = time().time();
  if (now < Nextfire) return;
  // Set before the template check, so an attempt without a template also waits. At time 10 with a
  // delay of 2, the next attempt comes at 12.
  Nextfire = static_cast<float>(now + delytime);
  const Entity* source = Bullet.get();
  if (!source) {
    if (!told_)
      log("Messail on " + entity().name() + ": no missile template (Bullet), it holds fire");
    told_ = true;
    return;
  }
  const Transform& from = berrel ? berrel->transform() : transform();
  Entity& copy = pool_.launch(*this, *source, from);
  b = copy.getComponent<Rigidbody>();
  retireMissileAfter(copy, destroytime);
}

}  // namespace rs
