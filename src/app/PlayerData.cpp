#include "app/PlayerData.h"

#include <array>
#include <string_view>

#include "economy/CurrencyController.h"
#include "economy/PrefKeys.h"
#include "platform/prefs/BalanceKey.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs {

namespace {

constexpr std::array<std::string_view, 5> kBalanceKeys{
    PrefKeys::CURRENCY, PrefKeys::CASH, PrefKeys::Repair, PrefKeys::Refill, PrefKeys::Shield};

bool isBalance(std::string_view key) {
  for (std::string_view k : kBalanceKeys) {
    if (k == key) return true;
  }
  return false;
}

}  // namespace

struct PlayerData::Binding {
  explicit Binding(EncryptedPreferences& store) : ledger(store) {}
  CurrencyController::StoreBinding ledger;
};

PlayerData::PlayerData(const std::optional<std::filesystem::path>& dataDir, PrefsReporter report) {
  if (dataDir) {
    disk_ = std::make_unique<SqlitePreferences>(*dataDir, report);
    balances_ = std::make_unique<EncryptedPreferences>(
        *disk_, BalanceKey::loadOrCreate(*dataDir / BalanceKey::kFileName, report), report);
  } else {
    // Nothing is kept, so the key guards nothing: a fixed one keeps runs reproducible.
    memory_ = std::make_unique<MemoryPreferences>();
    balances_ = std::make_unique<EncryptedPreferences>(
        *memory_, BalanceKey::fromBytes(std::array<unsigned char, BalanceKey::kSize>{}), report);
  }
  binding_ = std::make_unique<Binding>(*balances_);
}

PlayerData::~PlayerData() = default;

Preferences& PlayerData::prefs() {
  if (disk_) return *disk_;
  return *memory_;
}

void PlayerData::tick(float unscaledSeconds) {
  if (disk_) disk_->tick(unscaledSeconds);
}

std::vector<ReportPref> PlayerData::reportEntries() {
  std::vector<ReportPref> out;
  for (const PrefEntry& e : prefs().entries()) {
    if (isBalance(e.key)) {
      out.push_back({e.key, balances_->getInt(e.key, 0)});
    } else {
      std::visit([&](const auto& v) { out.push_back({e.key, v}); }, e.value);
    }
  }
  return out;
}

}  // namespace rs
