/*
 * Turns a target's hits and death into effects on shared objects, and holds the tables that map a
 * fire tag to damage and a roll to a pickup. The functions keep no state of their own.
 */
#include "weapons/targets/TargetRewards.h"

#include "economy/Dbonus_Acast.h"
#include "platform/core/Entity.h"
#include "player/MissionSettings.h"
#include "sound/Sound.h"

namespace rs {

void addDestructionBonus(int bonus) {
  if (Dbonus_Acast* tally = Dbonus_Acast::instance.get()) tally->Distruction_bonus += bonus;
}

void countKill() {
  if (MissionSettings* settings = MissionSettings::instance.get()) ++settings->Enemy_Kill_Count;
}

void playHitSound(int clip) {
  if (Sound* bank = Sound::Instance.get()) bank->Eeffct(clip);
}

// Of the 44 rolls from 0 to 43, 26 give cash, 16 give repair, and only 42 and 43 give refill. A
// pickup left unset comes back null, and dropReward() then drops nothing.
Entity* rewardFor(int rang, Entity* cash, Entity* repair, Entity* refill) {
  if (rang <= 25) return cash;
  if (rang <= 41) return repair;
  return refill;
}

void dropReward(Component& owner, int rang, const Vec3& offset, Entity* cash, Entity* repair,
                Entity* refill) {
  Entity* pickup = rewardFor(rang, cash, repair, refill);
  if (!pickup) return;
  const Transform& t = owner.transform();
  owner.world().instantiate(*pickup, t.position() + offset, t.rotation());
}

// An unknown tag gives no hit, so callers can pass every collider's tag.
std::optional<PlayerFireHit> playerFireHit(std::string_view tag, float R_amount, float B_amount,
                                           float Cm_amount, float Oboomb_amount) {
  if (tag == "M") return PlayerFireHit{R_amount, R_amount, 6};
  if (tag == "A") return PlayerFireHit{B_amount, B_amount, 5};
  if (tag == "C") return PlayerFireHit{Cm_amount, Cm_amount, 6};
  if (tag == "O") return PlayerFireHit{Cm_amount, Oboomb_amount, 7};
  return std::nullopt;
}

}  // namespace rs
