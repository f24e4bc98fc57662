#pragma once
// The single ledger of the five player balances: gold, dollars and the repair, refill and
// shield vouchers. Every operation is class-wide, reads the balance from the encrypted
// store and writes it back (with a flush) at once, except inside a Batch, which saves its
// changes together when it ends.
//
// The store is reached through a class-wide handle that the app binds for the whole run
// (and a test for its own scope) with CurrencyController::StoreBinding; the ledger itself
// owns nothing. The newest live binding wins, whatever order bindings end in. With no store
// bound, reads give the defaults and changes are refused (a debit returns false), each
// reported on stderr, so a missing store never passes for a save.

#include <cstdint>
#include <string_view>

#include "economy/LedgerEvent.h"

namespace rs {

class EncryptedPreferences;

class CurrencyController {
 public:
  static constexpr std::int32_t DEFAULT_CURRENCY = 10;
  static constexpr std::int32_t DEFAULT_CASH = 30000;
  static inline std::int32_t Default_Value = 5;

  // Raised after every successful change of any balance.
  static inline LedgerEvent<> onBalanceChanged;
  // Raised after every credit, with the credited amount.
  static inline LedgerEvent<std::int32_t> onBallanceIncreased;

  static std::int32_t GetBalance();
  static std::int32_t GetCash();
  static std::int32_t GetRepair();
  static std::int32_t GetRefill();
  static std::int32_t GetShield();

  static void SetBalance(std::int32_t value);
  static void SetCash(std::int32_t value);
  static void SetRepair(std::int32_t value);
  static void SetRefill(std::int32_t value);
  static void SetShield(std::int32_t value);

  static void CreditBalance(std::int32_t value);
  static void CreditCash(std::int32_t value);
  static void CreditRepair(std::int32_t value);
  static void CreditRefill(std::int32_t value);
  static void CreditShield(std::int32_t value);

  // True when the balance covered the value and was debited. A value <= 0 always succeeds,
  // whatever the balance (a negative one raises it).
  static bool DebitBalance(std::int32_t value);
  static bool DebitCash(std::int32_t value);
  static bool DebitRepair(std::int32_t value);
  static bool DebitRefill(std::int32_t value);
  static bool DebitShieldr(std::int32_t value);

  // The store of the newest live binding, or nothing.
  static EncryptedPreferences* store() { return topBinding_ ? topBinding_->bound_ : nullptr; }

  // Holds back the flush of every change made while it lives; its end flushes once, so all
  // of them, and whatever else was written to the same store meanwhile (a level's finished
  // flag), are saved in one transaction: a game killed at any moment keeps all or none.
  // Batches nest; the outermost one flushes. Reads, events and debit results are unchanged.
  class Batch {
   public:
    Batch() { ++batchDepth_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
  static bool inBatch() { return batchDepth_ > 0; }

  // Binds the ledger to a store for the binding's lifetime. Bindings form a stack that a
  // binding leaves from wherever it stands, so two sessions ending out of order never leave
  // the ledger on a store that is gone.
  class StoreBinding {
   public:
    explicit StoreBinding(EncryptedPreferences& store) : bound_(&store), below_(topBinding_) {
      if (below_) below_->above_ = this;
      topBinding_ = this;
    }
    ~StoreBinding() {
      if (below_) below_->above_ = above_;
      if (above_) {
        above_->below_ = below_;
      } else {
        topBinding_ = below_;
      }
    }
    StoreBinding(const StoreBinding&) = delete;
    StoreBinding& operator=(const StoreBinding&) = delete;

   private:
    friend class CurrencyController;
    EncryptedPreferences* bound_;
    StoreBinding* below_;
    StoreBinding* above_ = nullptr;
  };

 private:
  struct Account {
    std::string_view key;
    std::int32_t defaultValue;
  };
  static Account gold();
  static Account dollars();
  static Account repair();
  static Account refill();
  static Account shield();

  static std::int32_t get(const Account& account);
  static bool set(const Account& account, std::int32_t value);
  static void credit(const Account& account, std::int32_t value);
  static bool debit(const Account& account, std::int32_t value);

  static inline StoreBinding* topBinding_ = nullptr;
  static inline int batchDepth_ = 0;
};

}  // namespace rs
