/*
 * Makes the two economy components known to a Registry under text names. Each chain adds one
 * class, then ties its field names to data members and its operation names to methods, so both can
 * be reached by name through the registry.
 */
#include "economy/RegisterEconomy.h"

#include "economy/CurrencyBallance.h"
#include "economy/Dbonus_Acast.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerEconomy(Registry& registry) {
  // The names repeat the members' own spelling, "blance" included. The compiler does not compare
  // the two, so renaming a member leaves its registered name as it was.
  registry.add<CurrencyBallance>("CurrencyBallance")
      .field("blance", &CurrencyBallance::blance)
      .field("cash", &CurrencyBallance::cash)
      .operation("UpdateBalance", &CurrencyBallance::UpdateBalance)
      .operation("OnBalanceChanged", &CurrencyBallance::OnBalanceChanged);
  registry.add<Dbonus_Acast>("Dbonus_Acast")
      .field("Ammo_Cast", &Dbonus_Acast::Ammo_Cast)
      .field("Distruction_bonus", &Dbonus_Acast::Distruction_bonus)
      .field("levelbouns", &Dbonus_Acast::levelbouns)
      .field("Total", &Dbonus_Acast::Total)
      .field("amount", &Dbonus_Acast::amount)
      .field("level_index", &Dbonus_Acast::level_index)
      .field("levelindex", &Dbonus_Acast::levelindex)
      .operation("LevelBonus", &Dbonus_Acast::LevelBonus)
      .operation("Mission_failed_cast", &Dbonus_Acast::Mission_failed_cast)
      .operation("LevelReward", &Dbonus_Acast::LevelReward)
      .operation("Reset_button", &Dbonus_Acast::Reset_button)
      .operation("Loading", &Dbonus_Acast::Loading);
}

}  // namespace rs
