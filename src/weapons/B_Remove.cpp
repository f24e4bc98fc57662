/*
 * Enabling starts a flight and its timer; entering an accepted tag starts Spent(). Both lead to
 * HideRoket(), which resets the projectile and deactivates it.
 */
#include "weapons/B_Remove.h"

#include "platform/core/Entity.h"
#include "player/ShowEntity.h"

namespace rs {

void B_Remove::onEnable() {
  show(bullet, true);
  if (Rdbody) Rdbody->wakeUp();
  invoke("HideRoket", Dely);
}

void B_Remove::onDisable() { cancelInvoke(); }

void B_Remove::onTriggerEnter(rs::Collider& other) {
  if (!other.compareTag(T1) && !other.compareTag(T2)) return;
  show(explo, true);
  show(bullet, false);
  startSequence(Spent());
}

Sequence B_Remove::Spent() {
  // Keeps the spent projectile from triggering again while its effect shows. HideRoket() switches
  // the collider back on, since onEnable() does not.
  if (Collider) Collider->setEnabled(false);
  co_await WaitSeconds(waittime);
  HideRoket();
  cancelInvoke();
}

void B_Remove::HideRoket() {
  show(explo, false);
  show(bullet, false);
  if (Collider) Collider->setEnabled(true);
  if (Rdbody) Rdbody->sleep();
  entity().setActive(false);
}

}  // namespace rs
