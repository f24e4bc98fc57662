/*
 * Turns a workshop purchase into changes of the saved preferences. The item's line picks an effect
 * table, the helicopter type its row and the level its column; applyEffects() then adds each value
 * to the stored one or overwrites it. flagNumber() is a separate path that only numbers the
 * purchase record. Applying effects neither reads nor sets that record, so the caller must check
 * it first, or the increments are added twice.
 */
#include "frontend/workshop/WorkshopCatalogue.h"

#include <string>

#include "economy/KeyTable.h"
#include "platform/prefs/Preferences.h"

namespace rs::workshop {

namespace {

// Data groups of the upgrade table ("data" + 7 x group + k).
constexpr int kGunSpeed = 3;
constexpr int kGunMegsize = 4;
constexpr int kReloadTime = 5;
constexpr int kRocketSpeed = 6;
constexpr int kRocketMegsize = 7;
constexpr int kMissileMegsize = 8;
constexpr int kMissileSpeed = 9;
constexpr int kMissileRange = 10;

// Increments per type, level 1 / 2 / 3. Rows 4 to 6 of the gun tables are the double guns,
// row 5 of the missile tables the double missiles.
constexpr Effect kRockets[] = {
    {Change::AddInt, kRocketSpeed,
     {{5, 10, 15}, {6, 10, 16}, {7, 10, 15}, {10, 15, 20}, {10, 15, 25}, {10, 15, 20},
      {10, 15, 20}}},
    {Change::AddInt, kRocketMegsize,
     {{5, 8, 10}, {6, 8, 11}, {7, 15, 20}, {6, 10, 15}, {8, 12, 20}, {10, 15, 20},
      {10, 15, 20}}},
};

// Levels stack, because each one adds to the stored value: type 0 with levels 1, 2 and 3 gains 10
// + 15 + 20 = 45 in group 3.
constexpr Effect kGuns[] = {
    {Change::AddInt, kGunSpeed,
     {{10, 15, 20}, {10, 15, 20}, {10, 15, 20}, {10, 15, 20}, {10, 15, 20}, {10, 15, 20},
      {15, 20, 25}}},
    {Change::AddInt, kGunMegsize,
     {{5, 10, 15}, {5, 10, 15}, {7, 12, 20}, {10, 15, 20}, {8, 14, 20}, {10, 15, 20},
      {10, 13, 18}}},
};

constexpr Effect kMissiles[] = {
    {Change::AddInt, kMissileMegsize,
     {{2, 2, 4}, {2, 3, 5}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}}},
    {Change::AddInt, kMissileSpeed,
     {{5, 10, 10}, {5, 10, 15}, {12, 18, 25}, {15, 20, 25}, {10, 15, 20}, {15, 20, 25},
      {15, 25, 30}}},
    {Change::AddInt, kMissileRange,
     {{10, 15, 25}, {10, 15, 30}, {15, 20, 30}, {15, 20, 30}, {20, 25, 40}, {20, 25, 35},
      {20, 20, 30}}},
    {Change::AddFloat, 0,
     {{1, 2, 3}, {2, 3, 4}, {2, 3, 4}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}}},
};

// The reload upgrades store their reload time (seconds); column 0 is upgrade 1, 1 upgrade 2.
constexpr Effect kReload1[] = {
    {Change::SetInt, kReloadTime, {{7}, {6}, {7}, {5}, {5}, {5}, {6}}},
};
// Only column 0 is filled, as both reload items are level 1. The other columns are
// zero-initialised, so a level 2 item using this table would store a reload time of 0.
constexpr Effect kReload2[] = {
    {Change::SetInt, kReloadTime, {{5}, {5}, {6}, {4}, {4}, {4}, {4}}},
};

}  // namespace

// Double missiles need no `k` because the catalogue offers them to type 5 alone. Boosters and
// reloads have one level each, so only the type matters.
int flagNumber(const Item& it, int k) {
  switch (it.line) {
    case Line::Rockets: return keys::rocketUpgradeFlag(it.level, k);
    case Line::Guns: return keys::gunUpgradeFlag(it.level, k);
    case Line::DoubleGuns: return keys::doubleGunUpgradeFlag(it.level, k);
    case Line::Missiles: return keys::missileUpgradeFlag(it.level, k);
    case Line::DoubleMissiles: return keys::doubleMissileUpgradeFlag(it.level);
    case Line::Booster1: return keys::booster1Flag(k);
    case Line::Booster2: return keys::booster2Flag(k);
    case Line::Reload1: return keys::reload1Flag(k);
    case Line::Reload2: return keys::reload2Flag(k);
  }
  return -1;
}

std::span<const Effect> effectsOf(Line line) {
  switch (line) {
    case Line::Rockets: return kRockets;
    case Line::Guns:
    case Line::DoubleGuns: return kGuns;
    case Line::Missiles:
    case Line::DoubleMissiles: return kMissiles;
    case Line::Reload1: return kReload1;
    case Line::Reload2: return kReload2;
    case Line::Booster1:
    case Line::Booster2: return {};
  }
  return {};
}

// `k` must be 0 to 6 and the level 1 to 3; neither is checked before indexing. Example: R2 for
// type 2 reads row 2, column 1, adding 10 to data number 7 x 6 + 2 = 44 and 15 to number 7 x 7 + 2
// = 51.
void applyEffects(Preferences& prefs, const Item& item, int k) {
  const auto level = static_cast<std::size_t>(item.level - 1);
  for (const Effect& effect : effectsOf(item.line)) {
    const int value = effect.byType[k][level];
    switch (effect.change) {
      case Change::AddInt: {
        const std::string key = keys::dataKey(effect.group, k);
        prefs.setInt(key, prefs.getInt(key, 0) + value);
        break;
      }
      case Change::AddFloat: {
        const std::string key = keys::speedKey(k);
        prefs.setFloat(key, prefs.getFloat(key, 0.0f) + static_cast<float>(value));
        break;
      }
      case Change::SetInt:
        prefs.setInt(keys::dataKey(effect.group, k), value);
        break;
    }
  }
}

}  // namespace rs::workshop
