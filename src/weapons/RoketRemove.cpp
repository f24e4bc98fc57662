/*
 * Runs one flight of a pooled projectile, from onEnable() through a trigger hit to HideRoket().
 * Two paths end it, the Dely timer and the end of Blast(), and both go through HideRoket(), which
 * restores the radius and visuals for reuse.
 */
#include "weapons/RoketRemove.h"

#include "platform/core/Entity.h"
#include "player/ShowEntity.h"

namespace rs {

void RoketRemove::onEnable() {
  burst_ = false;
  if (AA) AA->wakeUp();
  invoke("HideRoket", Dely);
}

void RoketRemove::onDisable() { cancelInvoke(); }

const Ref<Entity>* RoketRemove::effectFor(const Collider& other) const {
  // A bomb skips this test, so a collider tagged E gives it no effect and no burst.
  if (!Isbomb && (other.compareTag("E") || other.compareTag("E1"))) return &enemy;
  if (other.compareTag("G")) return &mud;
  if (other.compareTag("W")) return &water;
  return nullptr;
}

void RoketRemove::onTriggerEnter(Collider& other) {
  // Whatever it met, it stops there.
  if (AA) AA->sleep();
  if (burst_) return;
  const Ref<Entity>* effect = effectFor(other);
  if (!effect) return;
  burst_ = true;
  show(*effect, true);
  if (coll) coll->radius = Updateradious;
  startSequence(Blast());
}

Sequence RoketRemove::Blast() {
  show(bullet, false);
  co_await WaitSeconds(Hidedely);
  // Drops the pending Dely call, since the blast now ends the flight itself.
  cancelInvoke();
  HideRoket();
}

void RoketRemove::HideRoket() {
  burst_ = false;
  if (coll) coll->radius = Orgradious;
  show(water, false);
  show(mud, false);
  if (!Isbomb) show(enemy, false);
  if (AA) AA->sleep();
  show(bullet, true);  // ready for the next launch
  entity().setActive(false);
}

}  // namespace rs
