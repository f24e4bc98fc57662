#pragma once
// The mission tally: what a mission has earned and spent so far, and the scene hand-over of
// the level to load. Dying targets add their destruction bonus, launches and reloads their
// ammunition cost; the end panel settles it with the ledger.

#include <cstdint>

#include "platform/core/Component.h"

namespace rs {

class Dbonus_Acast : public Component {
 public:
  static Ref<Dbonus_Acast> instance;

  std::int32_t Ammo_Cast = 0;          // ammunition cost of the mission so far
  std::int32_t Distruction_bonus = 0;  // destruction bonus of the mission so far
  std::int32_t levelbouns = 0;         // level bonus of the last success (they add up)
  std::int32_t Total = 0;              // the settled total of the last mission end
  std::int32_t amount = 1000;          // bonus per level number
  // The HUD's index of the level being played (0 for level 1), written by the end panel:
  // the level bonus uses it when the level was not started from the level list.
  std::int32_t level_index = 0;
  std::int32_t levelindex = 0;

  void start() override;
  void update() override;

  // Settles a won mission: adds the level bonus, Total = bonus + level bonus - ammunition,
  // and credits Total in dollars.
  void LevelBonus();
  // Settles a lost mission: Total = bonus - ammunition, debited in dollars. A Total above
  // the dollar balance costs nothing; a negative one raises the balance.
  void Mission_failed_cast();
  // levelbouns += amount * (index + 1): a hook for a scene binding.
  void LevelReward(int index);
  // The tally back to zero (every exit of the end panel).
  void Reset_button();
  // The level position the level bonus is paid for: the level list's choice, else
  // level_index.
  std::int32_t levelPosition() const;

  // Stores the target and loads the loading scene (scene 1), which loads scene index + 1.
  void Loading(int index);

  // The target the loading scene should load, minus one. The tally lives in the scene the
  // loading scene replaces, so its last value is kept class-wide for when it is gone.
  static int loadTarget();
  // Forgets the kept target (tests, a fresh start).
  static void resetHandOver();

 private:
  static int handedOver_;
};

}  // namespace rs
