#pragma once
// What the workshop sells: the nineteen items (price rule, currency, who may buy them, the flag
// that records the purchase) and, in one table, what each purchase does to the upgrade table.
// Item number i (1 to 19) is the workshop's `count`; its asset is `guns[i - 1]`.

#include <cstdint>
#include <span>
#include <string_view>

namespace rs {
class Preferences;
}

namespace rs::workshop {

inline constexpr int kItems = 19;
inline constexpr int kTypes = 7;  // helicopter index k = code - 2

enum class Currency : std::uint8_t { Dollars, Gold };

// The upgrade line an item belongs to; its level is Item::level.
enum class Line : std::uint8_t {
  Rockets, Guns, DoubleGuns, Missiles, DoubleMissiles, Booster1, Booster2, Reload1, Reload2
};

// What the item labels show of the asset.
enum class Stats : std::uint8_t { Weapon, Equipment, Booster2 };

struct Item {
  std::string_view show;    // the show operation bound to the item's button
  Line line;
  int level;                // 1 to 3 within its line
  Currency currency;
  int step;                 // price = base + step x k
  std::uint8_t offeredTo;   // bit k: type k may buy it
  std::uint8_t silentFor;   // bit k: the purchase plays no sound for type k
  bool basePriceFirst;      // writes its base price before the type test
  Stats stats;
};

constexpr std::uint8_t types(int first, int last) {
  std::uint8_t bits = 0;
  for (int k = first; k <= last; ++k) bits = static_cast<std::uint8_t>(bits | (1u << k));
  return bits;
}
constexpr std::uint8_t type(int k) { return static_cast<std::uint8_t>(1u << k); }

inline constexpr std::uint8_t kAll = types(0, 6);
inline constexpr std::uint8_t kNotAttack = static_cast<std::uint8_t>(types(0, 4) | type(6));

inline constexpr Item kCatalogue[kItems] = {
    {"R1", Line::Rockets, 1, Currency::Dollars, 500, kAll, 0, true, Stats::Weapon},
    {"R2", Line::Rockets, 2, Currency::Dollars, 1000, kAll, type(6), false, Stats::Weapon},
    {"R3", Line::Rockets, 3, Currency::Gold, 3, kAll, type(6), false, Stats::Weapon},
    {"MG1", Line::Guns, 1, Currency::Dollars, 400, types(0, 3), 0, false, Stats::Weapon},
    {"MG2", Line::Guns, 2, Currency::Dollars, 800, types(0, 3), 0, false, Stats::Weapon},
    {"MG3", Line::Guns, 3, Currency::Gold, 2, types(0, 3), 0, false, Stats::Weapon},
    {"DMG1", Line::DoubleGuns, 1, Currency::Dollars, 400, types(4, 6), type(6), false,
     Stats::Weapon},
    {"DMG2", Line::DoubleGuns, 2, Currency::Dollars, 800, types(4, 6), type(6), false,
     Stats::Weapon},
    {"DMG3", Line::DoubleGuns, 3, Currency::Gold, 2, types(4, 6), type(6), false,
     Stats::Weapon},
    {"M1", Line::Missiles, 1, Currency::Dollars, 2000, kNotAttack, 0, false, Stats::Weapon},
    {"M2", Line::Missiles, 2, Currency::Dollars, 4000, kNotAttack, type(0), false,
     Stats::Weapon},
    {"M3", Line::Missiles, 3, Currency::Gold, 5, kNotAttack, 0, true, Stats::Weapon},
    {"DM1", Line::DoubleMissiles, 1, Currency::Dollars, 2000, type(5), 0, true, Stats::Weapon},
    {"DM2", Line::DoubleMissiles, 2, Currency::Dollars, 4000, type(5), 0, true, Stats::Weapon},
    {"DM3", Line::DoubleMissiles, 3, Currency::Gold, 5, type(5), 0, false, Stats::Weapon},
    {"booster1", Line::Booster1, 1, Currency::Dollars, 1000, kAll, 0, false, Stats::Equipment},
    {"booster2", Line::Booster2, 1, Currency::Gold, 5, kAll, 0, false, Stats::Booster2},
    {"rooster1", Line::Reload1, 1, Currency::Dollars, 2000, kAll, 0, false, Stats::Equipment},
    {"rooster2", Line::Reload2, 1, Currency::Gold, 5, kAll, 0, false, Stats::Equipment},
};

// The item numbered `count` (1 to 19), or nothing.
constexpr const Item* item(int count) {
  return count >= 1 && count <= kItems ? &kCatalogue[count - 1] : nullptr;
}
constexpr bool offered(const Item& it, int k) {
  return k >= 0 && k < kTypes && (it.offeredTo & (1u << k)) != 0;
}
constexpr bool silent(const Item& it, int k) {
  return k >= 0 && k < kTypes && (it.silentFor & (1u << k)) != 0;
}
constexpr long long price(const Item& it, int basePrice, int k) {
  return static_cast<long long>(basePrice) + static_cast<long long>(it.step) * k;
}

// The "bool" number that records the item as bought for type k (the booster's own flag for
// boosters).
int flagNumber(const Item& it, int k);

// How a purchase changes one entry of the upgrade table.
enum class Change : std::uint8_t {
  AddInt,    // "data" + (7 x group + k) += value
  AddFloat,  // "speed" + k += value (the missile's homing factor)
  SetInt,    // "data" + (7 x group + k) = value
};

struct Effect {
  Change change;
  int group;                // data group of the key; unused for AddFloat
  int byType[kTypes][3];    // value for type k at level 1, 2, 3
};

// The effects of an item's line in the order they are applied; boosters have none (they
// change only their flags).
std::span<const Effect> effectsOf(Line line);

// Applies an item's effects to the upgrade table of helicopter type `k` (0-based).
void applyEffects(Preferences& prefs, const Item& item, int k);

}  // namespace rs::workshop
