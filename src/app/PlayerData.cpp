#include "app/PlayerData.h"

#include <array>
#include <string_view>

#include "app/SaveNotice.h"
#include "economy/CurrencyController.h"
#include "economy/PrefKeys.h"
#include "platform/prefs/BalanceKey.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs {

namespace {

// The five balances, read through the ledger so that a missing or tampered value shows the
// ledger's own default.
struct Balance {
  std::string_view key;
  std::int32_t (*read)();
};
const std::array<Balance, 5> kBalances{{
    {PrefKeys::CURRENCY, &CurrencyController::GetBalance},
    {PrefKeys::CASH, &CurrencyController::GetCash},
    {PrefKeys::Repair, &CurrencyController::GetRepair},
    {PrefKeys::Refill, &CurrencyController::GetRefill},
    {PrefKeys::Shield, &CurrencyController::GetShield},
}};

// Null means the key is an ordinary preference, to be reported as stored.
const Balance* balanceFor(std::string_view key) {
  for (const Balance& b : kBalances) {
    if (b.key == key) return &b;
  }
  return nullptr;
}

}  // namespace

// Wraps the ledger's binding so that the header needs only a forward declaration. It is the last
// member, so it is released before the balances and the store beneath them.
struct PlayerData::Binding {
  explicit Binding(EncryptedPreferences& store) : ledger(store) {}
  CurrencyController::StoreBinding ledger;
};

PlayerData::PlayerData(const std::optional<std::filesystem::path>& dataDir,
                       const PrefsReporter& report) {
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
  if (disk_) {
    saveNotice_ = std::make_unique<SaveNotice>();
    disk_->setCommitListener([this] { saveNotice_->committed(); });
  }
}

PlayerData::~PlayerData() {
  if (!disk_) return;
  // The last save runs while the ledger can still read what it saved; the store's own
  // closing save then finds nothing left to tell.
  disk_->flush();
  disk_->setCommitListener({});
}

// The constructor makes exactly one of the two stores, so memory_ is set whenever disk_ is null.
Preferences& PlayerData::prefs() {
  if (disk_) return *disk_;
  return *memory_;
}

// Goes by the keys present in the store, so a balance that was never written has no entry, even
// though the ledger would give a default for it.
std::vector<ReportPref> PlayerData::reportEntries() {
  std::vector<ReportPref> out;
  for (const PrefEntry& e : prefs().entries()) {
    if (const Balance* balance = balanceFor(e.key)) {
      out.push_back({e.key, balance->read()});
    } else {
      std::visit([&](const auto& v) { out.push_back({e.key, v}); }, e.value);
    }
  }
  return out;
}

}  // namespace rs
