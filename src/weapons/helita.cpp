#include "weapons/helita.h"

#include <optional>
#include <string>

#include "economy/KeyTable.h"
#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"

namespace rs {

namespace {

// Groups of the upgrade table: key "data" + (7 * group + k).
enum Group : int {
  kHeliSpeed = 0,
  kHeliTurnRate = 1,
  kHeliHealth = 2,
  kGunSpeed = 3,
  kGunMegsize = 4,
  kReloadTime = 5,  // one key for the gun and the rockets
  kRocketSpeed = 6,
  kRocketMegsize = 7,
  kMissileMegsize = 8,
  kMissileSpeed = 9,
  kMissileRange = 10,
};

// A key the workshop has not written yet leaves the value the content gives: reading it as 0
// would start a level with empty magazines and a helicopter without hull points.
std::optional<int> storedInt(const Preferences& prefs, const std::string& key) {
  const std::optional<PrefValue> value = prefs.getValue(key);
  if (!value) return std::nullopt;
  if (const auto* whole = std::get_if<std::int32_t>(&*value)) return *whole;
  return std::nullopt;
}

std::optional<float> storedFloat(const Preferences& prefs, const std::string& key) {
  const std::optional<PrefValue> value = prefs.getValue(key);
  if (!value) return std::nullopt;
  if (const auto* real = std::get_if<float>(&*value)) return *real;
  return std::nullopt;
}

void load(const Preferences& prefs, int group, int k, int& field) {
  if (auto v = storedInt(prefs, keys::dataKey(group, k))) field = *v;
}
// Float fields the table holds as whole numbers.
void load(const Preferences& prefs, int group, int k, float& field) {
  if (auto v = storedInt(prefs, keys::dataKey(group, k))) field = static_cast<float>(*v);
}

template <class T>
T* entry(const std::vector<AssetRef<T>>& list, std::size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

void helita::start() {
  bullet();
  heli();
}

void helita::update() {
  if (!instance) instance = this;
}

void helita::bullet() {
  const Preferences* prefs = services().prefs;
  if (!prefs) return;
  for (int k = 0; k < keys::kHelicopterTypes; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (B_R_Sobject* gun = entry(Bulluet, 2 * index)) {
      load(*prefs, kGunSpeed, k, gun->Speed);
      load(*prefs, kGunMegsize, k, gun->Megsize);
      load(*prefs, kReloadTime, k, gun->Reload_time);
    }
    if (B_R_Sobject* rocket = entry(Bulluet, 2 * index + 1)) {
      load(*prefs, kRocketSpeed, k, rocket->Speed);
      load(*prefs, kRocketMegsize, k, rocket->Megsize);
      load(*prefs, kReloadTime, k, rocket->Reload_time);
    }
    if (Messile_Sobject* missile = entry(Messile, index)) {
      load(*prefs, kMissileMegsize, k, missile->Megsize);
      load(*prefs, kMissileSpeed, k, missile->M_U_Speed);
      load(*prefs, kMissileRange, k, missile->Range);
      if (auto v = storedFloat(*prefs, keys::speedKey(k))) missile->M_F_Speed = *v;
    }
  }
}

void helita::heli() {
  const Preferences* prefs = services().prefs;
  if (!prefs) return;
  for (int k = 0; k < keys::kHelicopterTypes; ++k) {
    if (Helicopter_data* data = entry(Heli, static_cast<std::size_t>(k))) {
      load(*prefs, kHeliSpeed, k, data->speed);
      load(*prefs, kHeliTurnRate, k, data->TrunRate);
      load(*prefs, kHeliHealth, k, data->Health);
    }
  }
}

}  // namespace rs
