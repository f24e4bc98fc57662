/*
 * Enabling starts a flight and its timer; a hit on an accepted tag starts Blast(). Both ways end
 * in HideRoket(), which deactivates the entity for reuse.
 */
#include "weapons/B_R_Remove.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collision.h"
#include "player/ShowEntity.h"

namespace rs {

void B_R_Remove::onEnable() {
  show(bullet, true);
  if (Rdbody) Rdbody->wakeUp();
  invoke("HideRoket", Dely);
}

void B_R_Remove::onDisable() { cancelInvoke(); }

void B_R_Remove::onCollisionEnter(const Collision& collision) {
  if (!collision.entity) return;
  const std::string& tag = collision.entity->tag();
  Entity* effect = nullptr;
  // The hit tags are tested first, so a projectile with T1 set to "W" shows explo on water.
  if (tag == T1 || tag == T2) {
    effect = explo.get();
  } else if (tag == "W") {
    effect = water.get();
  } else {
    return;
  }
  if (Rdbody) Rdbody->sleep();
  if (effect) effect->setActive(true);
  show(bullet, false);
  if (coll) coll->radius = redious;
  startSequence(Blast());
}

Sequence B_R_Remove::Blast() {
  co_await WaitSeconds(waittime);
  // Restored before the entity goes inactive, because onEnable() does not reset the radius for the
  // next flight.
  if (coll) coll->radius = orgradious;
  HideRoket();
  cancelInvoke();
}

void B_R_Remove::HideRoket() {
  show(explo, false);
  show(water, false);
  show(bullet, false);
  entity().setActive(false);
}

}  // namespace rs
