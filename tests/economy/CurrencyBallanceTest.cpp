/*
 * Checks the component that writes the gold and dollar balances into two labels. It fills them
 * when it starts and again whenever the ledger raises its change event, so each test runs a frame
 * before looking at the text. The subscription belongs to the single component: it must end with
 * that component, and a copy must hold one of its own.
 */
#include "LedgerFixture.h"
#include "economy/CurrencyBallance.h"
#include "economy/RegisterEconomy.h"
#include "platform/core/World.h"

namespace rs {
namespace {

class CurrencyBallanceTest : public test::LedgerTest {
 protected:
  CurrencyBallanceTest() {
    registry.add<Label>("Text");  // just the widget the display writes into
    registerEconomy(registry);
  }
  // Builds the labels as children of the screen, so that copying the screen copies them as well.
  // Nothing is shown or subscribed until the caller runs a frame, which leaves time to change the
  // references first.
  CurrencyBallance& makeDisplay() {
    Entity& screen = world.createEntity("Store");
    gold = &world.createEntity("Gold", &screen).addComponent<Label>();
    dollars = &world.createEntity("Dollars", &screen).addComponent<Label>();
    auto& display = screen.addComponent<CurrencyBallance>();
    display.blance = gold;
    display.cash = dollars;
    return display;
  }

  Registry registry;
  World world{registry};
  Label* gold = nullptr;
  Label* dollars = nullptr;
};

TEST_F(CurrencyBallanceTest, ShowsBothBalancesAndRefreshesOnAnyChange) {
  makeDisplay();
  world.runFrame(1.0 / 60);
  EXPECT_EQ(gold->text, "10");
  EXPECT_EQ(dollars->text, "30000");

  // The stale text tells a real refresh from a label that merely kept its right value.
  gold->text = dollars->text = "stale";
  CurrencyController::CreditRepair(1);  // neither shown balance changed, both labels refresh
  EXPECT_EQ(gold->text, "10");
  EXPECT_EQ(dollars->text, "30000");

  ASSERT_TRUE(CurrencyController::DebitCash(500));
  EXPECT_EQ(dollars->text, "29500");
}

TEST_F(CurrencyBallanceTest, DestroyedDisplayLeavesTheEvent) {
  // The last check expects no subscriber at all, so the recording has to stop first.
  stopRecording();
  CurrencyBallance& display = makeDisplay();
  world.runFrame(1.0 / 60);
  EXPECT_TRUE(CurrencyController::onBalanceChanged.hasSubscribers());
  world.destroy(display.entity());
  world.runFrame(1.0 / 60);
  EXPECT_FALSE(CurrencyController::onBalanceChanged.hasSubscribers());
  // Raises the event once more, which must not reach the destroyed display.
  CurrencyController::CreditCash(1);
}

// A copied screen (a store panel spawned from its template) has its own subscription: losing
// the original must not silence the copy, and the copy shows into its own labels.
TEST_F(CurrencyBallanceTest, CopiedDisplayKeepsItsOwnSubscription) {
  stopRecording();
  CurrencyBallance& original = makeDisplay();
  world.runFrame(1.0 / 60);
  Entity& copy = world.instantiate(original.entity());
  world.runFrame(1.0 / 60);
  world.destroy(original.entity());
  world.runFrame(1.0 / 60);

  auto* display = copy.getComponent<CurrencyBallance>();
  ASSERT_NE(display, nullptr);
  Label* copiedCash = display->cash.get();
  ASSERT_NE(copiedCash, nullptr);
  ASSERT_NE(copiedCash, dollars) << "references inside the copy point to the copies";
  ASSERT_TRUE(CurrencyController::DebitCash(1000));
  // 30000 - 1000 = 29000, written by the copy alone, since the original is already gone.
  EXPECT_EQ(copiedCash->text, "29000");

  world.destroy(copy);
  world.runFrame(1.0 / 60);
  EXPECT_FALSE(CurrencyController::onBalanceChanged.hasSubscribers());
}

TEST_F(CurrencyBallanceTest, MissingLabelsAreSkipped) {
  CurrencyBallance& display = makeDisplay();
  // Cleared before the first frame, so both the first fill and the later refresh have to cope with
  // the missing reference. The gold label stays empty throughout.
  display.blance = nullptr;
  world.runFrame(1.0 / 60);
  EXPECT_EQ(dollars->text, "30000");
  CurrencyController::CreditBalance(1);
  EXPECT_EQ(gold->text, "");
}

// Content files and scripts reach the component by these names, so renaming one in the
// registration breaks them even though the code still compiles.
TEST_F(CurrencyBallanceTest, RegisteredWithItsFieldsAndOperations) {
  const ComponentClass* cls = registry.find("CurrencyBallance");
  ASSERT_NE(cls, nullptr);
  EXPECT_NE(cls->field("blance"), nullptr);
  EXPECT_NE(cls->field("cash"), nullptr);
  EXPECT_NE(cls->operation("UpdateBalance"), nullptr);
  EXPECT_NE(cls->operation("OnBalanceChanged"), nullptr);
}

}  // namespace
}  // namespace rs
