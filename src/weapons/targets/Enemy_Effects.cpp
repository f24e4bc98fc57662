/*
 * Lowers health and the health bar when the player's fire enters the trigger, then runs a delayed
 * death that pays rewards, counts the kill, shows the wreck and explosion, and removes the target.
 */
#include "weapons/targets/Enemy_Effects.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "weapons/EffectCopies.h"
#include "weapons/targets/TargetRewards.h"

namespace rs {

namespace {
constexpr float kExplosionSeconds = 5.0f;
}

void Enemy_Effects::start() {
  instance = this;
  // Rolled once here and used only at death, when it picks the reward.
  range = random().range(0, 44);
  if (!Bigexplo) Bigexplo = world().findWithTag(explo_tag);
  max_healthbar = Maxhealth;
}

void Enemy_Effects::onTriggerEnter(Collider& other) {
  if (const auto hit = playerFireHit(other.tag(), R_amount, B_amount, Cm_amount, Oboomb_amount)) {
    playHitSound(hit->clip);
    TakeDemage(hit->health);
    if (!issupply) {
      // A target set up with no health has no bar to lower.
      if (max_healthbar > 0.0f) a -= hit->bar / max_healthbar;
      if (Image* bar = H_Bar.get()) bar->fillAmount = bar->fillAmount > 0.0f ? a : 0.0f;
    }
  }
  // Exactly 0 is still standing.
  if (Maxhealth < 0.0f) {
    // This test runs on every entry, so the reset keeps a harmless touch from starting Die again.
    Maxhealth = 0.0f;
    startSequence(Die());
  }
}

void Enemy_Effects::TakeDemage(float amount) {
  if (!instance) instance = this;
  Maxhealth -= amount;
}

void Enemy_Effects::OnGameRewards(int rang) {
  dropReward(*this, rang, offset, cash.get(), repair.get(), refill.get());
}

Sequence Enemy_Effects::Die() {
  co_await WaitSeconds(0.7f);
  if (isRewarded) OnGameRewards(range);
  if (isKill && counter_for_kill <= 0) {
    // Raised before counting, so another pass finds it above 0 and counts no second kill.
    counter_for_kill = 2;
    countKill();
  }
  if (!Isdestuctible) {
    if (Entity* wreck = Destoyed_object.get()) wreck->setActive(true);
  }
  if (Entity* explosion = Bigexplo.get()) {
    EffectCopies::of(*this).show(*explosion, transform().position(), transform().rotation(),
                                 kExplosionSeconds);
  }
  addDestructionBonus(distruction_bouns);
  if (isparent) {
    world().destroy(entity());
  } else if (Entity* parent = parrentobj.get()) {
    world().destroy(*parent);
  }
}

}  // namespace rs
