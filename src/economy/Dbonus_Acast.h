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
  std::int32_t levelbouns = 0;         // the level's bonus, set by the end panel
  std::int32_t Total = 0;              // the settled total, set by the end panel
  std::int32_t levelindex = 0;

  void start() override;
  void update() override;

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
