/*
 * Records finished levels as one boolean per level in the store beneath the ledger's encrypted
 * preferences. No separate list of levels is kept: FinishedLevels scans the store's entries and
 * recovers each number from its key.
 */
#include "economy/Data.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "economy/CurrencyController.h"
#include "economy/KeyTable.h"
#include "platform/prefs/BoolPreferences.h"
#include "platform/prefs/EncryptedPreferences.h"

namespace rs {

void Data::SaveData(std::int32_t levelIndex, bool isFinished) {
  EncryptedPreferences* balances = CurrencyController::store();
  if (!balances) {
    std::fprintf(stderr, "rotorstrike: no preferences store; level %d finished flag not kept\n",
                 static_cast<int>(levelIndex));
    return;
  }
  BoolPreferences(balances->store()).setBool(keys::isFinishedKey(levelIndex), isFinished);
}

std::vector<std::int32_t> Data::FinishedLevels() {
  std::vector<std::int32_t> levels;
  EncryptedPreferences* balances = CurrencyController::store();
  if (!balances) return levels;
  Preferences& store = balances->store();
  const BoolPreferences flags(store);
  for (const PrefEntry& entry : store.entries()) {
    const std::string_view key = entry.key;
    // The size test also drops the bare prefix, so `digits` is not empty and front() below is
    // valid.
    if (key.size() <= keys::kIsFinished.size() || !key.starts_with(keys::kIsFinished)) continue;
    const std::string_view digits = key.substr(keys::kIsFinished.size());
    std::int32_t number = 0;
    // "12" is read to its end and accepted; "12a" stops early and "99999999999" is out of range,
    // so both are skipped.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Only the keys the game forms: plain decimal digits, no sign, no leading zero.
    if (ec != std::errc{} || end != digits.data() + digits.size() || digits.front() == '-' ||
        (digits.size() > 1 && digits.front() == '0')) {
      continue;
    }
    // A key may be present with its flag false; such a level is left out.
    if (flags.getBool(key)) levels.push_back(number);
  }
  // Sorted as numbers, since text order would put 10 before 2.
  std::sort(levels.begin(), levels.end());
  return levels;
}

}  // namespace rs
