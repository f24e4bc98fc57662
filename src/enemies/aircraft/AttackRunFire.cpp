/*
 * Each frame copies the attack AI's state to the launcher: cleared() becomes its shootable flag
 * and the AI's target its target, while no shot is fired from here.
 */
#include "enemies/aircraft/AttackRunFire.h"

#include "platform/core/Entity.h"

namespace rs {

void AttackRunFire::start() {
  if (!attackAI) attackAI = getComponent<AttackAI>();
  if (!launcher) launcher = getComponent<ShootGuideMissile>();
  if (!attackAI) log(entity().name() + ": no attack AI to fire with (attackAI), it holds fire");
  if (!launcher) log(entity().name() + ": no launcher to fire (launcher), it holds fire");
}

bool AttackRunFire::cleared() const {
  const AttackAI* ai = attackAI.get();
  if (!ai || !ai->isActiveAndEnabled() || !ai->inAttackRun()) return false;
  if (releaseRange <= 0.0f) return true;
  const Entity* aim = ai->target.get();
  if (!aim) return false;
  // Height is left out: a bomber 300 units up and 40 across from its target is cleared with a
  // releaseRange of 50.
  Vec3 gap = aim->transform().position() - ai->transform().position();
  gap.y = 0.0f;
  return glm::length(gap) <= releaseRange;
}

void AttackRunFire::update() {
  ShootGuideMissile* rail = launcher.get();
  if (!rail) return;
  rail->shootable = cleared();
  if (const AttackAI* ai = attackAI.get()) rail->target = ai->target;
}

// update() stops with the component, so a flag left true would stay true.
void AttackRunFire::onDisable() {
  // A wreck or a parked jet keeps its weapon quiet.
  if (ShootGuideMissile* rail = launcher.get()) rail->shootable = false;
}

}  // namespace rs
