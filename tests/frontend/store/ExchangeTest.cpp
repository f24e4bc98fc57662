/*
 * Drives the exchange screen through the fixture's spawner: packs that turn gold into dollars, the
 * order of the two balance changes, and closing by Back or the back key. A Shop call followed by a
 * frame puts the screen up, and shop_dialog::showing then leads to it. Results are read from the
 * shared ledger, clock, audio and open flag. The last test turns to the spawner itself and its
 * copies of screen templates.
 */
#include <gtest/gtest.h>

#include "frontend/store/StoreFixture.h"

namespace rs::test {
namespace {

// The reference returned is valid only while the screen is up; it is dereferenced without a null
// check, so the frame must have brought the screen up first.
shop_dialog& openExchange(StoreTest& t, gameobj& spawner, World& world) {
  (void)t;
  spawner.Shop(2);
  world.runFrame(1.0 / 60.0);
  return *shop_dialog::showing.get();
}

TEST_F(StoreTest, PacksTradeGoldForDollarsOnlyWhenTheGoldSuffices) {
  struct Case {
    void (shop_dialog::*pack)();
    int gold;
    int goldAfter;
    int dollarsGained;
  };
  // Gold at or just above a pack's price, paired with gold one short of it. For example 451 gold
  // leaves 1 after the 400000 pack, so it costs 450, and 449 buys nothing.
  const Case cases[] = {
      {&shop_dialog::Cash_100000, 200, 0, 100000}, {&shop_dialog::Cash_100000, 199, 199, 0},
      {&shop_dialog::Cash_200000, 300, 0, 200000}, {&shop_dialog::Cash_200000, 299, 299, 0},
      {&shop_dialog::Cash_400000, 451, 1, 400000}, {&shop_dialog::Cash_400000, 449, 449, 0},
      {&shop_dialog::Cash_800000, 650, 0, 800000}, {&shop_dialog::Cash_800000, 649, 649, 0},
  };
  shop_dialog& dialog = openExchange(*this, *spawner, world);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    CurrencyController::SetBalance(c.gold);
    // A non-zero start shows that a pack adds to the dollars held: 500 becomes 100500.
    CurrencyController::SetCash(500);
    (dialog.*c.pack)();
    EXPECT_EQ(CurrencyController::GetBalance(), c.goldAfter);
    EXPECT_EQ(CurrencyController::GetCash(), 500 + c.dollarsGained);
  }
  EXPECT_TRUE(dialog.entity().alive());  // short gold leaves the screen open
  int refusals = 0;
  for (const std::string& line : world.log().lines()) {
    refusals += line.find("not enough gold") != std::string::npos;
  }
  // Half of the eight cases are short of gold, and each logs one refusal.
  EXPECT_EQ(refusals, 4);
}

TEST_F(StoreTest, TheDollarsArriveBeforeTheGoldLeaves) {
  shop_dialog& dialog = openExchange(*this, *spawner, world);
  CurrencyController::SetBalance(200);
  std::vector<std::string> seen;
  // Subscribed after SetBalance, so the list holds only what the purchase itself announces.
  const auto token = CurrencyController::onBalanceChanged.subscribe([&] {
    seen.push_back(std::to_string(CurrencyController::GetCash()) + "/" +
                   std::to_string(CurrencyController::GetBalance()));
  });
  const int cash = CurrencyController::GetCash();
  dialog.Cash_100000();
  CurrencyController::onBalanceChanged.unsubscribe(token);
  // Two notices are expected: the first with the dollars added and all 200 gold still there, the
  // second with the gold spent.
  EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(cash + 100000) + "/200",
                                            std::to_string(cash + 100000) + "/0"}));
}

// Back restores play whatever the screen found: opened plainly (audio paused) or after the
// exchange page paused time too.
TEST_F(StoreTest, BackRestoresTimeAndAudio) {
  for (const bool pageAsked : {false, true}) {
    SCOPED_TRACE(pageAsked);
    shop_dialog& dialog = openExchange(*this, *spawner, world);
    EXPECT_TRUE(ScreenOpen::ison);
    EXPECT_TRUE(audio->paused());
    if (pageAsked) {
      dialog.Cashshop();
      EXPECT_EQ(world.time().timeScale(), 0.0f);
    }
    dialog.Back();
    EXPECT_FALSE(ScreenOpen::ison);
    EXPECT_FALSE(audio->paused());
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    // The closed screen is gone after this frame, so the next pass opens a new one.
    frames(1);
    EXPECT_EQ(shop_dialog::showing.get(), nullptr);
  }
}

TEST_F(StoreTest, ExchangeOpensOnItsPageOnlyForPageTwo) {
  spawner->Shop(1);
  frames(1);
  ASSERT_NE(exchangeUp(), nullptr);
  EXPECT_FALSE(exchangeUp()->Cash->activeSelf());
  pressBack();  // the back key closes it
  EXPECT_EQ(exchangeUp(), nullptr);
  EXPECT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(StoreTest, SpawnerRegistersAndSpawnsScreenTemplates) {
  // Cleared so that the spawner's own registration during the frame is what sets it again.
  ScreenSpawner::instance = nullptr;
  frames(1);
  EXPECT_EQ(ScreenSpawner::instance.get(), spawner);
  Entity& screen = world.createEntity("Workshop");
  screen.setActive(false);
  spawner->Store_workshopo_button(&screen);
  spawner->Store_workshopo_button(nullptr);  // nothing to copy: nothing happens
  std::vector<Entity*> all;
  world.allEntities(all);
  int copies = 0;
  // The source entity has the same name but is inactive, so only the spawned copy counts.
  for (const Entity* e : all) copies += e->name() == "Workshop" && e->activeSelf();
  EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace rs::test
