#pragma once
// What a destroyed target hands on: its destruction bonus to the mission tally, a kill to the
// mission settings, a hit sound on the shared bank, and a supply pickup at the wreck. Each
// reader may be absent (a test range without a tally); then that part is skipped.

#include <optional>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Component;
class Entity;

void addDestructionBonus(int bonus);
void countKill();
void playHitSound(int clip);

// The pickup a reward roll in [0, 44) drops: cash up to 25, repair 26 to 41, refill above.
Entity* rewardFor(int rang, Entity* cash, Entity* repair, Entity* refill);
// Copies the roll's pickup at the owner's position plus `offset`, with the owner's rotation.
void dropReward(Component& owner, int rang, const Vec3& offset, Entity* cash, Entity* repair,
                Entity* refill);

// The player's fire as a target takes it: the health lost, the bar's drop and the hit clip.
// A bomb ("O") costs the warhead amount but lowers the bar by its own.
struct PlayerFireHit {
  float health = 0.0f;
  float bar = 0.0f;
  int clip = 0;
};
std::optional<PlayerFireHit> playerFireHit(std::string_view tag, float R_amount, float B_amount,
                                           float Cm_amount, float Oboomb_amount);

}  // namespace rs
