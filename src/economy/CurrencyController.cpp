/*
 * Reads and changes the player's balances, each an int kept in the encrypted store under its own
 * key. The public calls pick an Account; credits and debits compute the new value in 64 bits,
 * write it through set and only then raise events. set flushes at once unless a Batch is open,
 * when the outermost Batch does it on ending. No balance is cached here, so each read goes to the
 * store bound at that moment.
 */
#include "economy/CurrencyController.h"

#include <cstdio>
#include <limits>
#include <string>

#include "economy/PrefKeys.h"
#include "platform/prefs/EncryptedPreferences.h"

namespace rs {

namespace {

// Sums beyond the 32-bit range stop at its ends: wrapping would turn a large balance
// negative.
std::int32_t saturate(std::int64_t v) {
  // The bounds are 64-bit so that the comparison comes before the narrowing: 2147483647 + 1 gives
  // 2147483647.
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

void reportNoStore(std::string_view key) {
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr,
               "rotorstrike: CurrencyController has no balance store; \"%.*s\" not changed\n",
               static_cast<int>(key.size()), key.data());
}

}  // namespace

CurrencyController::Account CurrencyController::gold() {
  return {PrefKeys::CURRENCY, DEFAULT_CURRENCY};
}
CurrencyController::Account CurrencyController::dollars() { return {PrefKeys::CASH, DEFAULT_CASH}; }
// Default_Value can be changed at run time; building the Account on each call picks up its present
// value.
CurrencyController::Account CurrencyController::repair() {
  return {PrefKeys::Repair, Default_Value};
}
CurrencyController::Account CurrencyController::refill() {
  return {PrefKeys::Refill, Default_Value};
}
CurrencyController::Account CurrencyController::shield() {
  return {PrefKeys::Shield, Default_Value};
}

std::int32_t CurrencyController::get(const Account& account) {
  EncryptedPreferences* balances = store();
  // With no store a credit still computes from the default, and is then refused in set.
  return balances ? balances->getInt(account.key, account.defaultValue) : account.defaultValue;
}

// Returns true once the store has the value, whatever becomes of the flush. It raises no event
// itself: credit and debit do so after it succeeds.
bool CurrencyController::set(const Account& account, std::int32_t value) {
  EncryptedPreferences* balances = store();
  if (!balances) {
    reportNoStore(account.key);
    return false;
  }
  balances->setInt(account.key, value);
  // A failed flush is reported by the store, which keeps the value to retry.
  if (batchDepth_ == 0) balances->flush();
  return true;
}

CurrencyController::Batch::~Batch() {
  // With two nested batches the inner end takes the depth from 2 to 1 and returns; the outer takes
  // it to 0 and flushes.
  if (--batchDepth_ > 0) return;
  // The store is looked up now, not when the batch began, so its binding has to outlast the batch.
  if (EncryptedPreferences* balances = store()) balances->flush();
}

void CurrencyController::credit(const Account& account, std::int32_t value) {
  const std::int32_t balance = get(account);
  // The sign is not checked: a negative credit lowers the balance, with no floor at zero.
  if (!set(account, saturate(std::int64_t{balance} + value))) return;
  // Raised after the write, so a subscriber that reads the balance gets the new one.
  if (onBalanceChanged.hasSubscribers()) onBalanceChanged.raise();
  // Passes the requested amount, even when saturation added less.
  if (onBallanceIncreased.hasSubscribers()) onBallanceIncreased.raise(value);
}

// A balance equal to the value is enough: 10 covers a debit of 10 and leaves 0, while 9 is refused
// with nothing written and no event.
bool CurrencyController::debit(const Account& account, std::int32_t value) {
  const std::int32_t balance = get(account);
  // Zero or less always goes through, even on a balance already below zero: a failed
  // mission's negative total is money owed to the player and must not be dropped.
  if (value > 0 && balance < value) return false;
  // A negative value raises the balance: 100 - (-40) gives 140.
  if (!set(account, saturate(std::int64_t{balance} - value))) return false;
  if (onBalanceChanged.hasSubscribers()) onBalanceChanged.raise();
  return true;
}

std::int32_t CurrencyController::GetBalance() { return get(gold()); }
std::int32_t CurrencyController::GetCash() { return get(dollars()); }
std::int32_t CurrencyController::GetRepair() { return get(repair()); }
std::int32_t CurrencyController::GetRefill() { return get(refill()); }
std::int32_t CurrencyController::GetShield() { return get(shield()); }

// The setters drop set's result, so a missing store shows only on stderr.
void CurrencyController::SetBalance(std::int32_t value) { set(gold(), value); }
void CurrencyController::SetCash(std::int32_t value) { set(dollars(), value); }
void CurrencyController::SetRepair(std::int32_t value) { set(repair(), value); }
void CurrencyController::SetRefill(std::int32_t value) { set(refill(), value); }
void CurrencyController::SetShield(std::int32_t value) { set(shield(), value); }

void CurrencyController::CreditBalance(std::int32_t value) { credit(gold(), value); }
void CurrencyController::CreditCash(std::int32_t value) { credit(dollars(), value); }
void CurrencyController::CreditRepair(std::int32_t value) { credit(repair(), value); }
void CurrencyController::CreditRefill(std::int32_t value) { credit(refill(), value); }
void CurrencyController::CreditShield(std::int32_t value) { credit(shield(), value); }

bool CurrencyController::DebitBalance(std::int32_t value) { return debit(gold(), value); }
bool CurrencyController::DebitCash(std::int32_t value) { return debit(dollars(), value); }
bool CurrencyController::DebitRepair(std::int32_t value) { return debit(repair(), value); }
bool CurrencyController::DebitRefill(std::int32_t value) { return debit(refill(), value); }
bool CurrencyController::DebitShieldr(std::int32_t value) { return debit(shield(), value); }

}  // namespace rs
