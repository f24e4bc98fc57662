/*
 * Checks the reward panel at three levels: the table from draw to credits, the choice of reward
 * kind from the ads facade's flags, and the whole path from a finished video to a credited panel.
 * The table test sets the draw by hand and calls grant directly, while the video test lets copies
 * of the panel draw for themselves as they start. The last test follows the exchange screen's
 * video button as far as the menu canvas.
 */
#include <gtest/gtest.h>

#include "frontend/store/StoreFixture.h"

namespace rs::test {
namespace {

// The five ledger balances at one moment. The brace lists in this file fill the fields by
// position, so their order must stay the same as in now().
struct Balances {
  int gold, cash, repair, refill, shield;
  static Balances now() {
    return {CurrencyController::GetBalance(), CurrencyController::GetCash(),
            CurrencyController::GetRepair(), CurrencyController::GetRefill(),
            CurrencyController::GetShield()};
  }
};

// What each draw of 0..49 gives, kind by kind: the label and the credits.
TEST_F(StoreTest, RewardTableOverEveryDraw) {
  struct Expect {
    std::string text;
    Balances gained;
  };
  // Upper bounds are inclusive: cash draw 20 is still in the first band and 21 opens the second,
  // while essential draw 30 gives the repair voucher and 31 the shield and refill.
  auto expected = [](video_rewards::Kind kind, int r) -> Expect {
    switch (kind) {
      case video_rewards::Kind::Cash:
        if (r <= 20) return {"200 Game dollar", {0, 200, 0, 0, 0}};
        if (r <= 35) return {"300 Game dollar", {0, 400, 0, 0, 0}};
        if (r <= 45) return {"400 Game dollar", {0, 600, 0, 0, 0}};
        return {"500 Game dollar", {0, 1000, 0, 0, 0}};
      case video_rewards::Kind::Essential:
        if (r <= 30) return {"200 Game dollar & 1 Repair voucher", {0, 200, 1, 0, 0}};
        return {"1 Protection Shield & 1 Refill voucher", {0, 0, 0, 1, 1}};
      // Gold leaves the switch for the return below, since its reward is the same for every draw.
      case video_rewards::Kind::Gold: break;
    }
    return {"2 Game Gold coins", {2, 0, 0, 0, 0}};
  };
  Entity& panel = world.createEntity("Panel");
  panel.setActive(false);  // granted by hand here, never on its own start
  video_rewards& reward = panel.addComponent<video_rewards>();
  Label& text = world.createEntity("Text").addComponent<Label>();
  reward.rewardtext = &text;
  for (const auto kind : {video_rewards::Kind::Cash, video_rewards::Kind::Essential,
                          video_rewards::Kind::Gold}) {
    for (int r = 0; r < video_rewards::kDraws; ++r) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(kind) << " draw " << r);
      // Credits pile up in one ledger across the loops, so each grant is judged by the difference
      // it makes.
      const Balances before = Balances::now();
      // Replaces the random draw, which lets the loop reach every value.
      reward.range = r;
      reward.grant(kind);
      const Balances after = Balances::now();
      const Expect e = expected(kind, r);
      EXPECT_EQ(text.text, e.text);
      EXPECT_EQ(after.gold - before.gold, e.gained.gold);
      EXPECT_EQ(after.cash - before.cash, e.gained.cash);
      EXPECT_EQ(after.repair - before.repair, e.gained.repair);
      EXPECT_EQ(after.refill - before.refill, e.gained.refill);
      EXPECT_EQ(after.shield - before.shield, e.gained.shield);
    }
  }
}

TEST_F(StoreTest, TheFacadeFlagsChooseTheKind) {
  EXPECT_EQ(video_rewards::kindAsked(), video_rewards::Kind::Gold);  // no facade
  Advertising& ads = world.createEntity("Ads").addComponent<Advertising>();
  Advertising::instance = &ads;
  EXPECT_EQ(video_rewards::kindAsked(), video_rewards::Kind::Gold);
  ads.IsEssential = true;
  EXPECT_EQ(video_rewards::kindAsked(), video_rewards::Kind::Essential);
  // IsEssential is still set here, so this also shows that cash wins when both flags are on.
  ads.iscash = true;
  EXPECT_EQ(video_rewards::kindAsked(), video_rewards::Kind::Cash);
}

// Each finished video spawns a panel that draws and credits once, on its start.
TEST_F(StoreTest, TwoVideosCreditTwice) {
  const int gold = CurrencyController::GetBalance();
  // Each call copies the inactive panel template and activates the copy.
  canvas->Rewardvideocallback();
  canvas->Rewardvideocallback();
  frames(3);
  // With no ads facade the kind is Gold, so two panels at 2 coins each give 4.
  EXPECT_EQ(CurrencyController::GetBalance(), gold + 4);
  std::vector<video_rewards*> panels;
  for (Component* c : world.components()) {
    auto* p = dynamic_cast<video_rewards*>(c);
    // The template carries the same component but is inactive, so it is passed over.
    if (p && p->entity().activeSelf()) panels.push_back(p);
  }
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0]->rewardtext->text, "2 Game Gold coins");
  for (video_rewards* p : panels) {
    EXPECT_GE(p->range, 0);
    EXPECT_LT(p->range, video_rewards::kDraws);
    p->close();
  }
  frames(1);
  // The total is read again because neither closing a panel nor another frame may credit a second
  // time.
  EXPECT_EQ(CurrencyController::GetBalance(), gold + 4);
}

TEST_F(StoreTest, ExchangeVideoButtonAsksTheMenuForThePanel) {
  spawner->Shop(2);
  frames(1);
  ASSERT_NE(exchangeUp(), nullptr);
  exchangeUp()->callback();
  // The button credits nothing itself; the request to the canvas is the only call logged.
  EXPECT_EQ(calls, std::vector<std::string>{"reward"});
}

}  // namespace
}  // namespace rs::test
