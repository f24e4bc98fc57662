#include "economy/Dbonus_Acast.h"

#include <cstdint>
#include <limits>

#include "economy/CurrencyController.h"
#include "economy/LevelChoice.h"
#include "platform/scene/SceneManager.h"

namespace rs {

Ref<Dbonus_Acast> Dbonus_Acast::instance;
int Dbonus_Acast::handedOver_ = -1;

void Dbonus_Acast::start() { instance = this; }

void Dbonus_Acast::update() {
  if (!instance) instance = this;
}

namespace {

// Content sets the tally's figures, so sums stop at the ends of the 32-bit range rather than
// wrapping a large total negative.
std::int32_t saturate(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

}  // namespace

std::int32_t Dbonus_Acast::levelPosition() const {
  return LevelChoice::indexoflevel != LevelChoice::kNotChosen ? LevelChoice::indexoflevel
                                                              : level_index;
}

void Dbonus_Acast::LevelBonus() {
  LevelReward(levelPosition());
  Total = saturate(std::int64_t{Distruction_bonus} + levelbouns - Ammo_Cast);
  CurrencyController::CreditCash(Total);
}

void Dbonus_Acast::Mission_failed_cast() {
  Total = saturate(std::int64_t{Distruction_bonus} - Ammo_Cast);
  // Refused when the balance is short: a lost mission never drives dollars below zero.
  CurrencyController::DebitCash(Total);
}

void Dbonus_Acast::LevelReward(int index) {
  levelbouns = saturate(std::int64_t{levelbouns} + std::int64_t{amount} * (std::int64_t{index} + 1));
}

void Dbonus_Acast::Reset_button() {
  Distruction_bonus = 0;
  Ammo_Cast = 0;
  Total = 0;
  levelbouns = 0;
}

void Dbonus_Acast::Loading(int index) {
  levelindex = index;
  handedOver_ = index;
  if (SceneManager* scenes = services().scenes) {
    scenes->loadScene(1);
  } else {
    log("Loading: no scene manager");
  }
}

int Dbonus_Acast::loadTarget() {
  if (Dbonus_Acast* live = instance.get()) return live->levelindex;
  return handedOver_;
}

void Dbonus_Acast::resetHandOver() {
  instance = nullptr;
  handedOver_ = -1;
}

}  // namespace rs
