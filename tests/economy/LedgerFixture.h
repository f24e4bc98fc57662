/*
 * Binds the static CurrencyController to a new encrypted store for each test and turns its events
 * into strings that compare as one list. The constructor body subscribes only after the binding is
 * built, so nothing raised during binding is recorded.
 */
#pragma once
// The ledger bound to an in-memory store, with every event it raises recorded in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyController.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"

namespace rs::test {

inline BalanceKey testKey() {
  std::array<unsigned char, BalanceKey::kSize> bytes{};
  bytes.fill(7);
  return BalanceKey::fromBytes(bytes);
}

class LedgerTest : public ::testing::Test {
 protected:
  LedgerTest() {
    changed_ =
        CurrencyController::onBalanceChanged.subscribe([this] { events.push_back("changed"); });
    increased_ = CurrencyController::onBallanceIncreased.subscribe(
        [this](std::int32_t v) { events.push_back("increased " + std::to_string(v)); });
  }
  ~LedgerTest() override { stopRecording(); }

  // Leaves the class-wide events with no subscriber from the fixture.
  void stopRecording() {
    CurrencyController::onBalanceChanged.unsubscribe(changed_);
    CurrencyController::onBallanceIncreased.unsubscribe(increased_);
    // Back to 0 so that the destructor, running after a test has called this itself, does not hand
    // in a spent token again.
    changed_ = increased_ = 0;
  }

  // Declaration order matters: balances refers to plain and binding to balances, so each is built
  // after, and destroyed before, what it uses.
  MemoryPreferences plain;
  std::vector<std::string> messages;
  EncryptedPreferences balances{plain, testKey(),
                                [this](std::string_view m) { messages.emplace_back(m); }};
  CurrencyController::StoreBinding binding{balances};
  std::vector<std::string> events;

 private:
  LedgerEvent<>::Token changed_ = 0;
  LedgerEvent<std::int32_t>::Token increased_ = 0;
};

}  // namespace rs::test
