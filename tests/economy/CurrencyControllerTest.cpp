/*
 * Checks the ledger of five balances, which reads and writes through whichever store is currently
 * bound and falls back to defaults for absent keys. Credits and debits save first and then tell
 * subscribers, while a plain set saves silently. The fixture binds an encrypted store over a plain
 * one in memory and records events and messages, so tests can look at both sides. The later tests
 * do without the fixture to try a missing store, overlapping bindings and the event list itself.
 */
#include <limits>
#include <memory>

#include "LedgerFixture.h"
#include "economy/PrefKeys.h"

namespace rs {
namespace {

using test::LedgerTest;
using C = CurrencyController;

// Reading must not store the default, or a mere look at a balance would create its key.
TEST_F(LedgerTest, FreshInstallReadsTheDefaultsWithoutWritingAnything) {
  EXPECT_EQ(C::GetBalance(), 10);
  EXPECT_EQ(C::GetCash(), 30000);
  EXPECT_EQ(C::GetRepair(), 5);
  EXPECT_EQ(C::GetRefill(), 5);
  EXPECT_EQ(C::GetShield(), 5);
  EXPECT_TRUE(plain.entries().empty());
  EXPECT_TRUE(events.empty());
}

// Each balance's four operations work on its own key and no other.
TEST_F(LedgerTest, EveryOperationReachesItsOwnBalance) {
  struct Balance {
    std::string_view key;
    std::int32_t defaultValue;
    std::int32_t (*get)();
    void (*set)(std::int32_t);
    void (*credit)(std::int32_t);
    bool (*debit)(std::int32_t);
  };
  // One row per balance ties the key to its default and operations, so a function wired to the
  // wrong key fails in its own row or shows up in the others.
  const Balance all[] = {
      {PrefKeys::CURRENCY, 10, C::GetBalance, C::SetBalance, C::CreditBalance, C::DebitBalance},
      {PrefKeys::CASH, 30000, C::GetCash, C::SetCash, C::CreditCash, C::DebitCash},
      {PrefKeys::Repair, 5, C::GetRepair, C::SetRepair, C::CreditRepair, C::DebitRepair},
      {PrefKeys::Refill, 5, C::GetRefill, C::SetRefill, C::CreditRefill, C::DebitRefill},
      {PrefKeys::Shield, 5, C::GetShield, C::SetShield, C::CreditShield, C::DebitShieldr},
  };
  for (const Balance& b : all) {
    SCOPED_TRACE(std::string(b.key));
    // Reads the balances of all other rows, for comparison before and after this row's changes.
    auto others = [&] {
      std::vector<std::int32_t> values;
      for (const Balance& o : all) {
        if (o.key != b.key) values.push_back(o.get());
      }
      return values;
    };
    const auto before = others();

    const int flushes = plain.flushCount();
    // For cash the row runs 30000, 30002 after the credit, 29999 after the debit and 40 after the
    // set: three changes, hence three flushes.
    b.credit(2);  // credit to an absent key starts from the default
    EXPECT_EQ(b.get(), b.defaultValue + 2);
    EXPECT_TRUE(plain.hasKey(b.key));
    EXPECT_TRUE(b.debit(3));
    EXPECT_EQ(b.get(), b.defaultValue - 1);
    events.clear();
    b.set(40);
    EXPECT_EQ(b.get(), 40);
    EXPECT_TRUE(events.empty()) << "a set raises no event";
    EXPECT_EQ(plain.flushCount(), flushes + 3) << "every change is flushed at once";
    EXPECT_FALSE(plain.hasPendingChanges());
    EXPECT_EQ(others(), before);
  }
}

TEST_F(LedgerTest, DebitOfTheWholeBalanceSucceedsAndOneMoreFailsQuietly) {
  // A debit equal to the balance is allowed. It raises only the changed event, as the increased
  // event belongs to credits.
  EXPECT_TRUE(C::DebitCash(30000));
  EXPECT_EQ(C::GetCash(), 0);
  EXPECT_EQ(events, std::vector<std::string>{"changed"});
  events.clear();
  const int flushes = plain.flushCount();
  EXPECT_FALSE(C::DebitCash(1));
  EXPECT_EQ(C::GetCash(), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(plain.flushCount(), flushes) << "a refused debit writes nothing";
}

TEST_F(LedgerTest, DebitsOfZeroOrLessAlwaysSucceedAndANegativeOneRaisesTheBalance) {
  C::SetCash(50);
  // 50 - (-200) = 250. The two events come from the two debits, the one of zero included; the set
  // before them raises none.
  EXPECT_TRUE(C::DebitCash(-200));
  EXPECT_EQ(C::GetCash(), 250);
  EXPECT_TRUE(C::DebitShieldr(0));
  EXPECT_EQ(C::GetShield(), 5);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "changed"})) << "no increase event";
}

// A player already in debt still gets a failed mission's negative total back.
TEST_F(LedgerTest, DebitsOfZeroOrLessSucceedOnANegativeBalanceToo) {
  // Covered by the balance or not, an amount of zero or less goes through: -100 - (-50) = -50.
  // From there even a debit of 1 is refused.
  C::SetCash(-100);
  EXPECT_TRUE(C::DebitCash(-50));
  EXPECT_EQ(C::GetCash(), -50);
  EXPECT_TRUE(C::DebitCash(0));
  EXPECT_EQ(C::GetCash(), -50);
  EXPECT_FALSE(C::DebitCash(1));
  EXPECT_EQ(C::GetCash(), -50);
}

// The increased event carries the amount asked for, even when it is zero or negative, so a
// listener cannot take it as proof of a gain. The gold ends at 10 - 3 = 7.
TEST_F(LedgerTest, CreditRaisesChangedThenIncreasedWhateverTheAmount) {
  C::CreditRepair(1);
  C::CreditCash(0);
  C::CreditBalance(-3);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "increased 1", "changed", "increased 0",
                                              "changed", "increased -3"}));
  EXPECT_EQ(C::GetBalance(), 7);
}

TEST_F(LedgerTest, CreditToAnAbsentKeyStoresDefaultPlusAmount) {
  C::CreditBalance(2);
  // Writing another key to the same store must not disturb the gold, which is the default 10 plus
  // the 2 credited.
  plain.setString("unrelated", "x");
  EXPECT_EQ(C::GetBalance(), 12);
  EXPECT_TRUE(plain.hasKey("gold"));
}

TEST_F(LedgerTest, SumsStopAtTheEndsOfTheIntegerRange) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  // One below the maximum plus 10 would overflow, so the sum stops at the maximum; the gold does
  // the same at the lower end.
  C::SetCash(kMax - 1);
  C::CreditCash(10);
  EXPECT_EQ(C::GetCash(), kMax);
  C::SetBalance(kMin + 1);
  C::CreditBalance(-10);
  EXPECT_EQ(C::GetBalance(), kMin);
  C::SetRepair(0);
  // 0 minus the minimum is 2147483648, one more than the type can hold. Negating the amount first
  // would overflow as well, so the sum needs a wider type or a check beforehand.
  EXPECT_TRUE(C::DebitRepair(kMin));
  EXPECT_EQ(C::GetRepair(), kMax);
}

TEST_F(LedgerTest, TamperedBalanceReadsAsItsDefault) {
  C::SetCash(123456);
  // Written straight into the plain store, the value lacks the encrypted form. The read gives the
  // default instead of the number, reports it once and leaves an entry under the ".rejected" key.
  plain.setInt("Doller", 999999999);  // edited around the encrypted store
  EXPECT_EQ(C::GetCash(), 30000);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(plain.hasKey("Doller.rejected"));
}

TEST(LedgerWithoutStore, ReadsDefaultsAndRefusesChanges) {
  // The tests from here on need a ledger with no binding left over, so they do not use the
  // fixture.
  ASSERT_EQ(C::store(), nullptr);
  int raised = 0;
  const auto token = C::onBalanceChanged.subscribe([&] { ++raised; });
  EXPECT_EQ(C::GetCash(), 30000);
  C::CreditCash(5);
  EXPECT_FALSE(C::DebitCash(1));
  EXPECT_EQ(C::GetCash(), 30000);
  EXPECT_EQ(raised, 0) << "nothing was saved, so nothing changed";
  // The event is static and the subscriber refers to a local variable, so it must be removed
  // before the test ends.
  C::onBalanceChanged.unsubscribe(token);
}

// Two sessions that end in the order they began: the ledger follows the one still alive and
// never points at a store that is gone.
TEST(LedgerBinding, BindingsEndingOutOfOrderLeaveTheLedgerOnALiveStore) {
  ASSERT_EQ(C::store(), nullptr);
  MemoryPreferences firstPlain;
  MemoryPreferences secondPlain;
  EncryptedPreferences first(firstPlain, test::testKey(), [](std::string_view) {});
  EncryptedPreferences second(secondPlain, test::testKey(), [](std::string_view) {});
  auto firstBinding = std::make_unique<C::StoreBinding>(first);
  auto secondBinding = std::make_unique<C::StoreBinding>(second);
  EXPECT_EQ(C::store(), &second);
  // Ending the older binding must leave the newer one in force, and ending the newer one must not
  // bring back the first store, whose binding is already over.
  firstBinding.reset();
  EXPECT_EQ(C::store(), &second);
  C::CreditCash(1);
  // The credit landed in the second store: the default 30000 plus 1.
  EXPECT_EQ(second.getInt("Doller", 0), 30001);
  secondBinding.reset();
  EXPECT_EQ(C::store(), nullptr);

  C::StoreBinding outer(first);
  {
    C::StoreBinding inner(second);
    EXPECT_EQ(C::store(), &second);
  }
  EXPECT_EQ(C::store(), &first) << "nested bindings come back in order";
}

// Settles what happens when a subscriber edits the list while it is being called: a removal counts
// at once, an addition only from the next raise.
TEST(LedgerEvent, SubscribersChangingTheListDuringARaise) {
  LedgerEvent<> event;
  std::vector<std::string> calls;
  LedgerEvent<>::Token b = 0;
  LedgerEvent<>::Token c = 0;
  const auto a = event.subscribe([&] {
    calls.push_back("a");
    event.unsubscribe(b);
    // The check keeps the second raise from subscribing another copy. The variables are captured
    // by reference, so the callback sees the tokens assigned after it was itself subscribed.
    if (c == 0) c = event.subscribe([&] { calls.push_back("c"); });
  });
  b = event.subscribe([&] { calls.push_back("b"); });
  event.raise();
  EXPECT_EQ(calls, std::vector<std::string>{"a"}) << "b was removed, c came too late";
  event.raise();
  // The list keeps the calls of both raises: "a" from the first, then "a" and "c" from the second.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "c"}));
  event.unsubscribe(a);
  event.unsubscribe(c);
  EXPECT_FALSE(event.hasSubscribers());
}

}  // namespace
}  // namespace rs
