/*
 * Runs the hangar screen from opening to purchase or closing, over a store seeded with a chosen
 * number of owned helicopters. The count of owned helicopters picks the entry on offer, and Buy
 * either pays for it and closes the hangar or puts the exchange on top. The fixture's call log
 * shows what the screen asked of the menu, and in which order. Entries count from 0, so with n
 * helicopters owned the next one is entry n.
 */
#include <gtest/gtest.h>

#include "frontend/store/StoreFixture.h"

namespace rs::test {
namespace {

TEST_F(StoreTest, FreshInstallOpensOnTheSecondHelicopter) {
  ownFirst(1);
  storeUI& ui = hangar();
  // A Ref reads null once its entity is destroyed, so it can tell whether the hangar is still up
  // when the ui reference no longer can.
  const Ref<Entity> screen = &ui.entity();
  frames(1);
  EXPECT_EQ(shown(ui), std::vector<int>{1});
  EXPECT_TRUE(ui.Buy_button->interactable);
  // Lower-case members are the selectors, upper-case ones the displays; the owned helicopter's
  // selector is hidden.
  EXPECT_FALSE(ui.h1->activeSelf());
  EXPECT_TRUE(ui.h2->activeSelf());
  EXPECT_EQ(ui.Hname->text, "Warsong");  // the asset's own name
  EXPECT_EQ(ui.price->text, "15000");
  // The fixture builds stats from the entry number: entry 1 has HP 1000 + 1, turn rate 50 + 1 and
  // speed 20 + 1.
  EXPECT_EQ(ui.HP->text, "1001");
  EXPECT_EQ(ui.Trunrate->text, "51");
  EXPECT_EQ(ui.speed->text, "21");
  EXPECT_EQ(ui.Desicrption->text, "about Warsong");
  EXPECT_EQ(calls, (std::vector<std::string>{"mainoff", "hide"}));
  EXPECT_TRUE(ScreenOpen::ison);
}

TEST_F(StoreTest, SelectorsShowTheirAircraftAndDisplayOnesCannotBeBought) {
  ownFirst(1);
  storeUI& ui = hangar();
  const Ref<Entity> screen = &ui.entity();
  frames(1);
  ui.F_16();
  // Entry 7 is the F16, shown but not for sale; entry 6 below is the Apachi, which can be bought
  // although it is not the next in order.
  EXPECT_EQ(shown(ui), std::vector<int>{7});
  EXPECT_FALSE(ui.Buy_button->interactable);
  ui.APB();
  EXPECT_EQ(shown(ui), std::vector<int>{6});
  EXPECT_TRUE(ui.Buy_button->interactable);
  EXPECT_EQ(ui.Hname->text, "Apachi");
}

// With helicopters 1..n owned the hangar offers n + 1; paying its price exactly leaves 0
// dollars, records the new helicopter in slot n + 1 and hands the selection to the menu.
class HangarOrder : public StoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(HangarOrder, ExactDollarsBuyTheNextHelicopter) {
  const int n = GetParam();
  ownFirst(n);
  storeUI& ui = hangar();
  const Ref<Entity> screen = &ui.entity();
  frames(1);
  ASSERT_EQ(shown(ui), std::vector<int>{n});
  // With n = 1 this is kPrices[1], 15000: the price of the second helicopter.
  CurrencyController::SetCash(kPrices[static_cast<std::size_t>(n)]);
  // Drops the calls made on opening, so only those of the purchase are compared.
  calls.clear();
  ui.Buy();
  EXPECT_EQ(CurrencyController::GetCash(), 0);
  EXPECT_EQ(prefs.getInt("count"), n + 1);
  // The m keys run one ahead of the h keys: buying the second helicopter writes 2 to both m3 and
  // h2.
  EXPECT_EQ(prefs.getInt("m" + std::to_string(n + 2)), n + 1);
  EXPECT_EQ(prefs.getInt("h" + std::to_string(n + 1)), n + 1);
  // The menu comes back showing the new helicopter: nothing hides its models after that.
  EXPECT_EQ(calls, (std::vector<std::string>{"startRoutine", "mainon", "strtcheck", "chk"}));
  EXPECT_FALSE(ScreenOpen::ison);
  frames(1);
  EXPECT_FALSE((screen.get() != nullptr));
  EXPECT_EQ(exchangeUp(), nullptr);
}

TEST_P(HangarOrder, ShortDollarsOpenTheExchangeAndWriteNothing) {
  const int n = GetParam();
  ownFirst(n);
  storeUI& ui = hangar();
  const Ref<Entity> screen = &ui.entity();
  frames(1);
  CurrencyController::SetCash(kPrices[static_cast<std::size_t>(n)] - 1);
  // Taken after SetCash, because the ledger keeps its balances in this same store.
  const auto before = prefs.entries();
  ui.Buy();
  frames(1);
  EXPECT_EQ(prefs.entries(), before);
  ASSERT_NE(exchangeUp(), nullptr);
  EXPECT_EQ(ScreenSpawner::counter, 2);
  EXPECT_TRUE(exchangeUp()->Cash->activeSelf());  // opened on the exchange page
  EXPECT_TRUE((screen.get() != nullptr));
  EXPECT_EQ(shown(ui), std::vector<int>{n});
}

// Range leaves out its end, so n runs from 1 to 6; the case of all seven owned has its own test
// below.
INSTANTIATE_TEST_SUITE_P(OwnedSoFar, HangarOrder, ::testing::Range(1, 7));

TEST_F(StoreTest, AllSevenOwnedShowsTheWartimeAircraftAndBuyChangesNothing) {
  ownFirst(7);
  storeUI& ui = hangar();
  const Ref<Entity> screen = &ui.entity();
  frames(1);
  EXPECT_EQ(shown(ui), std::vector<int>{8});
  EXPECT_FALSE(ui.Buy_button->interactable);
  const auto before = prefs.entries();
  ui.Buy();
  frames(1);
  EXPECT_EQ(prefs.entries(), before);
  EXPECT_EQ(exchangeUp(), nullptr);
  EXPECT_TRUE((screen.get() != nullptr));
  EXPECT_EQ(shown(ui), std::vector<int>{8});
}

TEST_F(StoreTest, PurchaseAfterAnExchangeSucceeds) {
  ownFirst(2);  // offers Bomer at 30000
  storeUI& ui = hangar();
  const Ref<Entity> screen = &ui.entity();
  frames(1);
  // 1000 dollars are short of 30000, while 200 gold pays for exactly one small pack.
  CurrencyController::SetCash(1000);
  CurrencyController::SetBalance(200);
  ui.Buy();
  frames(1);
  ASSERT_NE(exchangeUp(), nullptr);
  exchangeUp()->Cash_100000();
  exchangeUp()->Back();
  frames(1);
  EXPECT_EQ(exchangeUp(), nullptr);
  EXPECT_TRUE(ScreenOpen::ison);  // the hangar is still up
  ui.Buy();
  EXPECT_EQ(prefs.getInt("h3"), 3);
  // The pack lifts the cash to 101000 and the helicopter takes 30000, leaving 71000.
  EXPECT_EQ(CurrencyController::GetCash(), 1000 + 100000 - 30000);
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
}

// The back key leaves the top screen only: the exchange first, then the hangar.
TEST_F(StoreTest, BackKeyClosesTheExchangeThenTheHangar) {
  ownFirst(1);
  storeUI& ui = hangar();
  const Ref<Entity> screen = &ui.entity();
  frames(1);
  // No dollars at all makes Buy open the exchange.
  CurrencyController::SetCash(0);
  ui.Buy();
  frames(1);
  ASSERT_NE(exchangeUp(), nullptr);
  pressBack();
  EXPECT_EQ(exchangeUp(), nullptr);
  EXPECT_TRUE((screen.get() != nullptr));
  // Closing the exchange clears the open flag, so the flag is read after a further frame with the
  // hangar still up.
  frames(1);
  EXPECT_TRUE(ScreenOpen::ison);
  calls.clear();
  pressBack();
  EXPECT_FALSE((screen.get() != nullptr));
  EXPECT_FALSE(ScreenOpen::ison);
  // Leaving without a purchase brings the menu back but asks for neither startRoutine nor chk, as
  // a purchase does.
  EXPECT_EQ(calls, (std::vector<std::string>{"mainon", "strtcheck"}));
}

}  // namespace
}  // namespace rs::test
