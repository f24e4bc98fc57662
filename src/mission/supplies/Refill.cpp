/*
 * Turns a pickup in the level into a reward for the player who flies into it. A roll is fixed when
 * the pickup starts; on contact, the tag of its reward child picks the kind and the roll picks the
 * size. The resulting Reward carries both the amounts and the message, so the HUD text and what is
 * credited come from the same table row. The pickup then shows its effect and destroys itself.
 */
#include "mission/supplies/Refill.h"

#include "economy/CurrencyController.h"
#include "mission/ContactEntity.h"
#include "mission/UIGameController.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "player/GamePlayer_Selection.h"
#include "player/MissionSettings.h"
#include "player/ShowEntity.h"
#include "weapons/EffectCopies.h"
#include "weapons/Magazines.h"

namespace rs {

namespace {

// The bounds are inclusive upper limits tested in ascending order, so the rows must stay sorted: a
// roll of 30 fails 10 and 24, then passes 41 and pays 350.
Refill::Reward dollars(std::int32_t roll) {
  using K = Refill::Kind;
  if (roll <= 10) return {K::Dollars, 50, 0, "(YOU GOT 50 $)"};
  if (roll <= 24) return {K::Dollars, 200, 0, "(YOU GOT 200 $)"};
  if (roll <= 41) return {K::Dollars, 350, 0, "(YOU GOT 350 $)"};
  if (roll <= 44) return {K::Dollars, 500, 0, "(YOU GOT 500 $)"};
  if (roll <= 47) return {K::Dollars, 600, 0, "(YOU GOT 600 $)"};
  return {K::Dollars, 700, 0, "(YOU GOT 700 $)"};
}

Refill::Reward repair(std::int32_t roll) {
  using K = Refill::Kind;
  if (roll <= 24) return {K::Repair, 10, 0, "(HELI REPAIRED 10%)"};
  if (roll <= 39) return {K::Repair, 20, 0, "(HELI REPAIRED 20%)"};
  if (roll <= 44) return {K::Repair, 30, 0, "(HELI REPAIRED 30%)"};
  if (roll <= 47) return {K::Repair, 50, 0, "(HELI REPAIRED 50%)"};
  return {K::Repair, 70, 0, "(HELI REPAIRED 70%)"};
}

// Bombs come only with a bomber, and the message counts missiles alone. For a bomber, roll 5 gives
// 1 missile and no bomb, roll 20 gives 1 of each, and roll 38 gives 3 of each.
Refill::Reward missiles(std::int32_t roll, bool bomber) {
  using K = Refill::Kind;
  const std::int32_t bombs = bomber ? 1 : 0;
  if (roll <= 9) return {K::Missiles, 1, 0, "(1 MISSILE HAS BEEN REFILLED)"};
  if (roll <= 14) return {K::Missiles, 2, 2 * bombs, "(2 MISSILE HAS BEEN REFILLED)"};
  if (roll >= 37 && roll <= 39) return {K::Missiles, 3, 3 * bombs, "(3 MISSILE HAS BEEN REFILLED)"};
  return {K::Missiles, 1, bombs, "(1 MISSILE HAS BEEN REFILLED)"};
}

}  // namespace

// Gold ignores the roll. A tag that matches none of the first three falls through to missiles
// without complaint; contentProblem is what reports an unknown one.
Refill::Reward Refill::rewardFor(std::string_view tag, std::int32_t roll, bool bomber) {
  if (tag == kGoldTag) return {Kind::Gold, 1, 0, "(YOU GOT 1 GOLD)"};
  if (tag == kDollarsTag) return dollars(roll);
  if (tag == kRepairTag) return repair(roll);
  return missiles(roll, bomber);
}

// An empty result means the pickup is set up properly.
std::string Refill::contentProblem() const {
  const Entity* r = reward.get();
  if (!r) {
    return "no reward: set reward to the child whose tag says what the pickup gives (11 gold, "
           "22 dollars, 33 repair, 44 missiles)";
  }
  const std::string& tag = r->tag();
  if (tag == kGoldTag || tag == kDollarsTag || tag == kRepairTag || tag == kMissilesTag) return {};
  return "reward '" + r->name() + "' is tagged '" + tag +
         "', which is no pickup kind (11 gold, 22 dollars, 33 repair, 44 missiles)";
}

void Refill::start() { a = isstatrt_level ? kStartRoll : random().range(kRollMin, kRollEnd); }

void Refill::onTriggerEnter(Collider& other) {
  if (collected_ || !enteredBy(other, GamePlayer_Selection::player())) return;
  // Set before anything is given, so a further contact cannot pay out twice.
  collected_ = true;
  const MissionSettings* settings = MissionSettings::instance.get();
  const Reward r = rewardFor(reward ? std::string_view(reward->tag()) : std::string_view(), a,
                             settings && settings->Isbomer);
  if (UIGameController* hud = UIGameController::current().get()) {
    if (Label* label = hud->mesg.get()) {
      label->text = r.message;
      label->entity().setActive(true);
      // The wait runs on the HUD, so it outlives this pickup, which is destroyed below.
      hud->Text_hiding();
    }
  }
  give(r);
  if (Entity* sparkle = effect.get()) {
    EffectCopies::of(*this).show(*sparkle, transform().position(), transform().rotation(),
                                 effectSeconds);
  }
  world().destroy(entity());
}

void Refill::give(const Reward& r) const {
  switch (r.kind) {
    case Kind::Gold:
      CurrencyController::CreditBalance(r.amount);
      break;
    case Kind::Dollars:
      CurrencyController::CreditCash(r.amount);
      break;
    case Kind::Repair:
      if (GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) {
        player->Repair(static_cast<float>(r.amount));
      }
      break;
    case Kind::Missiles:
      if (GuidedLauncher* launcher = GuidedLauncher::instance.get()) launcher->Refilling(r.amount);
      // The bay is left alone when the reward holds no bombs.
      if (BombBay* bay = BombBay::instance.get(); bay && r.bombs > 0) bay->Refilling(r.bombs);
      break;
  }
}

}  // namespace rs
