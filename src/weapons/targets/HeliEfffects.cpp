/*
 * Takes the player's fire through the trigger and keeps a dead target in the world until a
 * collision finishes it. Health below zero starts Die(), which pays the bonus and calls Disable();
 * onCollisionEnter() then picks the surface and crash() hands out what is left. Maxhealth links
 * the two stages, since an aircraft's contact counts only once it is at zero or less.
 */
#include "weapons/targets/HeliEfffects.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/EffectCopies.h"
#include "weapons/targets/TargetRewards.h"

namespace rs {

namespace {
constexpr float kGroundCrashSeconds = 4.0f;
constexpr float kWaterCrashSeconds = 3.0f;
}  // namespace

void HeliEfffects::start() {
  // Rolled once, 0 to 43, and kept until the crash; it replaces any value the field held before.
  range = random().range(0, 44);
  Bigexplo = world().findWithTag(expliontag);
  max_healthbar = Maxhealth;
}

void HeliEfffects::onTriggerEnter(Collider& other) {
  if (const auto hit = playerFireHit(other.tag(), R_amount, B_amount, Cm_amount, Oboomb_amount)) {
    playHitSound(hit->clip);
    // A target set up with no health has no bar to lower.
    if (max_healthbar > 0.0f) a -= hit->bar / max_healthbar;
    TakeDemage(hit->health);
    // A bar that already reads empty is held at zero instead of following `a`.
    if (Image* bar = H_Bar.get()) bar->fillAmount = bar->fillAmount > 0.0f ? a : 0.0f;
  }
  // Exactly zero is still alive: with 30 health, fifteen bullets of 2 leave 0 and the sixteenth
  // kills. The counter keeps later hits from starting a second death and a second bonus.
  if (Maxhealth < 0.0f && call_counter <= 0) {
    call_counter = 5;
    Maxhealth = 0.0f;
    startSequence(Die());
  }
}

void HeliEfffects::TakeDemage(float amount) {
  Maxhealth -= amount;
  if (ishelicopter) {
    if (HeliAiState* ai = Controller.get(); ai && !ai->hit) ai->hit = true;
  }
}

void HeliEfffects::OnGameRewards(int rang) {
  dropReward(*this, rang, offset, cash.get(), repair.get(), refill.get());
}

void HeliEfffects::Disable() {
  if (ishelicopter) {
    if (HeliAiState* ai = Controller.get()) ai->setEnabled(false);
    if (Component* rotor = Main.get()) rotor->setEnabled(false);
    if (Component* rotor = Rare.get()) rotor->setEnabled(false);
  } else {
    if (AttackAI* ai = attackAI.get()) ai->setEnabled(false);
    if (FlightSystem* flight = flightSystem.get()) flight->setEnabled(false);
    if (Rigidbody* body = getComponent<Rigidbody>()) {
      body->useGravity = true;
      // A sleeping body would not start to fall just because gravity was switched on.
      body->wakeUp();
    }
  }
  if (Entity* smoke = D_particle.get()) smoke->setActive(true);
}

Sequence HeliEfffects::Die() {
  Maxhealth = -1.0f;
  co_await WaitSeconds(0.01f);
  addDestructionBonus(distruction_bouns);
  Disable();
  if (Animation* anim = Anim.get()) anim->PlayDefault();
}

bool HeliEfffects::onGround() const {
  const HeliAiState* ai = Controller.get();
  return ai && ai->IsOnGround;
}

void HeliEfffects::onCollisionEnter(const Collision& collision) {
  if (!collision.entity) return;
  const bool ground = collision.entity->compareTag("G");
  const bool sea = collision.entity->compareTag("W");
  if (!ground && !sea) return;
  // A helicopter flown into the ground crashes alive or dead; an aircraft only once dead.
  const bool crashes = ishelicopter ? !onGround() : Maxhealth <= 0.0f;
  if (!crashes) return;
  if (ground) {
    crash(Bigexplo.get(), kGroundCrashSeconds);
  } else {
    crash(water.get(), kWaterCrashSeconds);
  }
}

void HeliEfffects::crash(Entity* effect, float seconds) {
  if (entity().destroyPending()) return;  // one crash per wreck, even on a second contact
  if (isRewarded) OnGameRewards(range);
  if (isKill) countKill();
  if (effect) {
    EffectCopies::of(*this).show(*effect, transform().position(), transform().rotation(),
                                 seconds);
  }
  world().destroy(entity());
}

}  // namespace rs

