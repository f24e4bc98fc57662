/*
 * Binds the target health components and the helpers of their deaths to the registry, with their
 * fields and operations under string names. registerTargets runs four helpers in turn, and each
 * adds its own group of classes to the same registry. The two classes with drop slots also carry a
 * check, which hands their slots one by one to dropSlotProblem and reports the first complaint.
 * The strings are separate from the C++ names, so renaming a member does not rename its field.
 */
#include "weapons/targets/RegisterTargets.h"

#include <string>
#include <utility>

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "weapons/EffectCopies.h"
#include "weapons/targets/EnemySoldier.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/Explosion_destroy.h"
#include "weapons/targets/HeliEfffects.h"
#include "weapons/targets/Pickup.h"
#include "weapons/targets/TriggerExplosion.h"
#include "weapons/targets/treedestruction.h"
#include "weapons/targets/wwenemydead.h"

namespace rs {

namespace {

// A drop slot must name a pickup; the first that does not is the problem.
template <class Target>
std::string dropSlotsProblem(const Target& t) {
  // The pairs can share one list because std::pair deduces each literal as const char*; as arrays,
  // "cash" and "repair" would differ in length and so in type. A Target needs members named cash,
  // repair and refill, or the template does not compile.
  for (const auto& [slot, dropped] : {std::pair{"cash", t.cash.get()}, std::pair{"repair", t.repair.get()},
                                      std::pair{"refill", t.refill.get()}}) {
    // An empty slot gives no problem and the loop moves on. With cash empty and repair naming a
    // wreck, the message is about repair and refill is not looked at, so a second bad slot shows
    // up only once the first is put right.
    if (std::string problem = dropSlotProblem(slot, dropped); !problem.empty()) return problem;
  }
  // Reached when each slot is empty or names a pickup; the empty string means no problem.
  return {};
}

// Running state such as the bar's fill, the reward roll and the kill counter is bound beside the
// tuning values. The static `instance` is not: it belongs to the class, and a pointer to it is no
// member pointer.
void registerEnemyEffects(Registry& registry) {
  registry.add<Enemy_Effects>("Enemy_Effects")
      .field("Maxhealth", &Enemy_Effects::Maxhealth)
      .field("max_healthbar", &Enemy_Effects::max_healthbar)
      .field("R_amount", &Enemy_Effects::R_amount)
      .field("B_amount", &Enemy_Effects::B_amount)
      .field("Cm_amount", &Enemy_Effects::Cm_amount)
      .field("Oboomb_amount", &Enemy_Effects::Oboomb_amount)
      .field("H_Bar", &Enemy_Effects::H_Bar)
      .field("a", &Enemy_Effects::a)
      .field("Bigexplo", &Enemy_Effects::Bigexplo)
      .field("cash", &Enemy_Effects::cash)
      .field("repair", &Enemy_Effects::repair)
      .field("refill", &Enemy_Effects::refill)
      .field("Destoyed_object", &Enemy_Effects::Destoyed_object)
      .field("parrentobj", &Enemy_Effects::parrentobj)
      .field("range", &Enemy_Effects::range)
      .field("offset", &Enemy_Effects::offset)
      .field("isRewarded", &Enemy_Effects::isRewarded)
      .field("isKill", &Enemy_Effects::isKill)
      .field("Isdestuctible", &Enemy_Effects::Isdestuctible)
      .field("issupply", &Enemy_Effects::issupply)
      .field("istrela", &Enemy_Effects::istrela)
      .field("distruction_bouns", &Enemy_Effects::distruction_bouns)
      .field("explo_tag", &Enemy_Effects::explo_tag, TagField{})
      .field("isparent", &Enemy_Effects::isparent)
      .field("counter_for_kill", &Enemy_Effects::counter_for_kill)
      .operation("TakeDemage", &Enemy_Effects::TakeDemage)
      .operation("OnGameRewards", &Enemy_Effects::OnGameRewards)
      .check(&dropSlotsProblem<Enemy_Effects>)
      .unit();
}

// Binds the same damage, bar and drop fields as Enemy_Effects, then the parts a falling aircraft
// loses or plays. Main and Rare are plain Component references, so their type does not limit them
// to one kind of component. The tag's field is spelled expliontag here but explo_tag on
// Enemy_Effects.
void registerHeliEffects(Registry& registry) {
  registry.add<HeliEfffects>("HeliEfffects")
      .field("Maxhealth", &HeliEfffects::Maxhealth)
      .field("max_healthbar", &HeliEfffects::max_healthbar)
      .field("R_amount", &HeliEfffects::R_amount)
      .field("B_amount", &HeliEfffects::B_amount)
      .field("Cm_amount", &HeliEfffects::Cm_amount)
      .field("Oboomb_amount", &HeliEfffects::Oboomb_amount)
      .field("H_Bar", &HeliEfffects::H_Bar)
      .field("a", &HeliEfffects::a)
      .field("Bigexplo", &HeliEfffects::Bigexplo)
      .field("cash", &HeliEfffects::cash)
      .field("repair", &HeliEfffects::repair)
      .field("refill", &HeliEfffects::refill)
      .field("D_particle", &HeliEfffects::D_particle)
      .field("water", &HeliEfffects::water)
      .field("range", &HeliEfffects::range)
      .field("call_counter", &HeliEfffects::call_counter)
      .field("isRewarded", &HeliEfffects::isRewarded)
      .field("isKill", &HeliEfffects::isKill)
      .field("Controller", &HeliEfffects::Controller)
      .field("Main", &HeliEfffects::Main)
      .field("Rare", &HeliEfffects::Rare)
      .field("attackAI", &HeliEfffects::attackAI)
      .field("flightSystem", &HeliEfffects::flightSystem)
      .field("Anim", &HeliEfffects::Anim)
      .field("offset", &HeliEfffects::offset)
      .field("distruction_bouns", &HeliEfffects::distruction_bouns)
      .field("ishelicopter", &HeliEfffects::ishelicopter)
      .field("expliontag", &HeliEfffects::expliontag, TagField{})
      .operation("TakeDemage", &HeliEfffects::TakeDemage)
      .operation("OnGameRewards", &HeliEfffects::OnGameRewards)
      .operation("Disable", &HeliEfffects::Disable)
      .check(&dropSlotsProblem<HeliEfffects>)
      .unit();
}

// Neither class has drop slots, so the slot check is left out; its template could not be
// instantiated for them.
void registerSmallTargets(Registry& registry) {
  registry.add<EnemySoldier>("EnemySoldier")
      .field("Maxhealth", &EnemySoldier::Maxhealth)
      .field("max_healthbar", &EnemySoldier::max_healthbar)
      .field("R_amount", &EnemySoldier::R_amount)
      .field("B_amount", &EnemySoldier::B_amount)
      .field("Cm_amount", &EnemySoldier::Cm_amount)
      .field("Oboomb_amount", &EnemySoldier::Oboomb_amount)
      .field("isenemy", &EnemySoldier::isenemy)
      .field("istree", &EnemySoldier::istree)
      .field("tree", &EnemySoldier::tree)
      .operation("TakeDemage", &EnemySoldier::TakeDemage)
      .unit();
  // The full health is private and taken from Maxhealth in start(), so it has no field here. There
  // is no TakeDemage operation either, as the class declares no such method.
  registry.add<treedestruction>("treedestruction")
      .field("Maxhealth", &treedestruction::Maxhealth)
      .field("R_amount", &treedestruction::R_amount)
      .field("B_amount", &treedestruction::B_amount)
      .field("Cm_amount", &treedestruction::Cm_amount)
      .field("Oboomb_amount", &treedestruction::Oboomb_amount)
      .field("des", &treedestruction::des)
      .unit();
}

void registerDeathHelpers(Registry& registry) {
  // Only the delay is a field. The count that decides which explosion stays is static and shared
  // by all instances.
  registry.add<Explosion_destroy>("Explosion_destroy").field("time", &Explosion_destroy::time);
  registry.add<TriggerExplosion>("TriggerExplosion")
      .field("mytag", &TriggerExplosion::mytag, TagField{})
      .field("child", &TriggerExplosion::child)
      .field("time", &TriggerExplosion::time);
  registry.add<wwenemydead>("wwenemydead")
      .field("b", &wwenemydead::b)
      .field("c", &wwenemydead::c);
  // Added by name alone, with no fields bound.
  registry.add<EffectCopies>("EffectCopies");
}

}  // namespace

void registerTargets(Registry& registry) {
  registerEnemyEffects(registry);
  registerHeliEffects(registry);
  registerSmallTargets(registry);
  registerDeathHelpers(registry);
}

}  // namespace rs
