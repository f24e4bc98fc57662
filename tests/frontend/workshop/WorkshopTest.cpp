// The workshop screen: filling the upgrade table, prices and who may buy what, purchases and
// their effects reaching the weapon data, the boosters' pair of flags, short money and leaving.

#include <string>
#include <vector>

#include "WorkshopFixture.h"
#include "platform/ui/Label.h"

namespace rs::test {
namespace {

using PrefList = std::vector<PrefEntry>;

// A missing label reads differently from an empty one, also in a failure message.
std::string text(const Ref<Label>& label) { return label ? label->text : "<none>"; }
// Looks only at the entity's own switch, not at its parents; a missing entity counts as hidden.
bool shown(const Ref<Entity>& e) { return e && e->activeSelf(); }

// The store without the purchase-attempt mark.
PrefList withoutAttempt(PrefList entries) {
  // buy() sets this mark even when nothing is sold, so it has to be left out when two states of
  // the store are compared.
  std::erase_if(entries, [](const PrefEntry& e) { return e.key == keys::checkiing1; });
  return entries;
}

// Uses data45 as a probe: a 999 written by hand is overwritten if opening fills the table, and
// survives if it does not.
TEST_F(WorkshopTest, OpeningFillsTheTableUntilTheFirstPurchaseAttempt) {
  workshopui& ui = open(5);
  EXPECT_TRUE(ScreenOpen::ison);
  EXPECT_EQ(canvas->offs, 1);
  EXPECT_EQ(prefs.getInt(keys::game_start), 1);
  ASSERT_EQ(ui.data.size(), 77u);
  ASSERT_EQ(ui.buy_bool.size(), 91u);
  ASSERT_EQ(ui.M_F_speed.size(), 7u);
  for (int i = 0; i < 77; ++i) EXPECT_EQ(data(i), ui.data[static_cast<std::size_t>(i)]) << i;
  for (int i = 0; i < 91; ++i) EXPECT_EQ(flag(i), 0) << i;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(prefs.getFloat(keys::speedKey(k), -1.0f), ui.M_F_speed[static_cast<std::size_t>(k)]);
  }

  // Reopened before anything was tried: filled again.
  prefs.setInt("data45", 999);
  // The 999 was written while the screen was up; it takes a new opening to replace it.
  close(ui);
  EXPECT_FALSE(ScreenOpen::ison);
  EXPECT_EQ(canvas->ons, 1);
  EXPECT_FALSE(screen);
  workshopui& again = open(5);
  EXPECT_EQ(data(45), again.data[45]);

  // An attempt that cannot be paid still ends the filling for good.
  CurrencyController::SetCash(0);
  again.buy();
  EXPECT_EQ(prefs.getInt(keys::checkiing1), 2);
  prefs.setInt("data45", 999);
  close(again);
  open(5);
  EXPECT_EQ(data(45), 999);
}

// The loader's figures do not change when the table takes its start values.
TEST_F(WorkshopTest, StartValuesMatchTheShippedWeaponAndHelicopterData) {
  std::vector<float> before;
  // Takes 13 figures per type, three each for gun, rockets and helicopter and four for the
  // missile, 91 in all. Whole numbers become floats so that one list can hold them.
  auto collect = [&] {
    std::vector<float> v;
    for (int k = 0; k < 7; ++k) {
      const auto i = static_cast<std::size_t>(k);
      for (const B_R_Sobject* w : {loader->Bulluet[2 * i].get(), loader->Bulluet[2 * i + 1].get()}) {
        v.insert(v.end(), {float(w->Speed), float(w->Megsize), w->Reload_time});
      }
      const Messile_Sobject& m = *loader->Messile[i];
      v.insert(v.end(), {float(m.Megsize), m.M_U_Speed, m.M_F_Speed, float(m.Range)});
      const Helicopter_data& h = *loader->Heli[i];
      v.insert(v.end(), {float(h.speed), float(h.TrunRate), float(h.Health)});
    }
    return v;
  };
  before = collect();
  // Opening writes the start values to the store and leaving has the loader read them back, so a
  // start value that differs from the shipped data would show up here.
  close(open(2));
  EXPECT_EQ(collect(), before);
}

// One item shown to one helicopter: code picks the type, show is the name of the screen's method,
// sign the expected currency label.
struct PriceCase {
  int code;
  const char* show;
  const char* price;  // every base price is 1000 here
  const char* sign;
};

TEST_F(WorkshopTest, PricesGrowWithTheTypeInTheItemsCurrency) {
  // A price is the base plus an amount that depends on the type. The Cobra (k = 3) pays 1000 +
  // 1500 for R1; the Gazzel (k = 0) pays the bare 1000 for R2.
  const PriceCase cases[] = {
      {5, "R1", "2500", "$"},      {2, "R2", "1000", "$"},     {8, "R3", "1018", "Gold"},
      {3, "MG1", "1400", "$"},     {5, "MG3", "1006", "Gold"}, {6, "DMG1", "2600", "$"},
      {8, "DMG2", "5800", "$"},    {7, "DMG3", "1010", "Gold"}, {8, "M3", "1030", "Gold"},
      {3, "M2", "5000", "$"},      {7, "DM1", "11000", "$"},   {7, "DM3", "1025", "Gold"},
      {8, "booster1", "7000", "$"}, {3, "booster2", "1005", "Gold"},
      {4, "rooster1", "5000", "$"}, {6, "rooster2", "1020", "Gold"},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(std::string(c.show) + " for code " + std::to_string(c.code));
    workshopui& ui = open(c.code);
    // The bases are changed before the item is shown, since showing it is what writes the price
    // label.
    for (auto& gun : ui.guns) gun->price = 1000;
    // Sending the method's name as a message lets the table pick the item by text.
    ui.entity().sendMessage(c.show);
    EXPECT_EQ(text(ui.Gprice), c.price);
    EXPECT_EQ(text(ui.Sing), c.sign);
    EXPECT_TRUE(shown(ui.Buy_Button));
    EXPECT_FALSE(shown(ui.purchased));
    close(ui);
  }
}

// An item the type may not buy leaves the price of the item before, except for the four that
// write their base price first.
TEST_F(WorkshopTest, ItemsNotOfferedLeaveThePriceOrShowTheirBase) {
  workshopui& ui = open(7);  // the Attack: double guns and double missiles
  // Three different bases make it visible which item wrote the label. R1 gives 100 + 2500 = 2600
  // for the Attack, k = 5.
  ui.guns[0]->price = 100;
  ui.guns[3]->price = 400;
  ui.guns[11]->price = 12;
  ui.R1();
  ui.MG1();
  EXPECT_EQ(text(ui.Gprice), "2600");
  // MG1 is not offered here, yet the selection has moved to it (4) while the label still reads
  // R1's price.
  EXPECT_EQ(ui.count, 4);
  ui.M3();
  EXPECT_EQ(text(ui.Gprice), "12");
  ui.buy();
  // The arguments are level 3 and k = 5. M3 is priced in gold, so the untouched gold balance shows
  // that nothing was paid.
  EXPECT_EQ(flag(keys::missileUpgradeFlag(3, 5)), 0);
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
}

TEST_F(WorkshopTest, RocketsLevelOneForTheCobra) {
  workshopui& ui = open(5);
  ui.guns[0]->price = 1000;
  ui.R1();
  // Both figures belong to k = 3 in rows of seven: 45 = 6 * 7 + 3 is the rocket speed, 52 = 7 * 7
  // + 3 the magazine.
  const int speed = data(45);
  const int magazine = data(52);
  ui.buy();
  // The price is the base of 1000 plus 1500 for k = 3.
  EXPECT_EQ(CurrencyController::GetCash(), CurrencyController::DEFAULT_CASH - 2500);
  // The purchase writes to the store at once; the weapon objects are checked after leaving, in the
  // test of every line.
  EXPECT_EQ(data(45), speed + 10);
  EXPECT_EQ(data(52), magazine + 6);
  EXPECT_EQ(flag(keys::rocketUpgradeFlag(1, 3)), 1);
  EXPECT_FALSE(shown(ui.Buy_Button));
  EXPECT_TRUE(shown(ui.purchased));
  EXPECT_TRUE(ui.Upgrade->isPlaying());

  // A second press in the same moment neither pays nor adds again.
  ui.buy();
  EXPECT_EQ(CurrencyController::GetCash(), CurrencyController::DEFAULT_CASH - 2500);
  EXPECT_EQ(data(45), speed + 10);

  // Shown again later, the item reads as bought.
  ui.R2();
  // R2 has not been bought, so its buy button shows that the bought state belongs to the item and
  // not to the screen.
  EXPECT_TRUE(shown(ui.Buy_Button));
  ui.R1();
  EXPECT_TRUE(shown(ui.purchased));
  EXPECT_FALSE(shown(ui.Buy_Button));
}

TEST_F(WorkshopTest, EveryLineReachesTheWeaponDataWhenThePlayerLeaves) {
  // Enough of both currencies that no purchase below can fail for lack of money.
  CurrencyController::SetCash(10000000);
  CurrencyController::SetBalance(10000);
  {
    workshopui& ui = open(5);  // Cobra, k = 3
    for (const char* item : {"R3", "R1", "MG2", "M1", "M3", "rooster1"}) {
      // buy() acts on the item shown last, so each one is shown first.
      ui.entity().sendMessage(item);
      ui.buy();
    }
    close(ui);
  }
  // In the sums below the first number is the start value and the others are what the bought
  // levels add.
  const B_R_Sobject& gun = *loader->Bulluet[6];
  const B_R_Sobject& rockets = *loader->Bulluet[7];
  const Messile_Sobject& missile = *loader->Messile[3];
  EXPECT_EQ(rockets.Speed, 65 + 20 + 10);    // level 3 before level 1: each its own
  EXPECT_EQ(rockets.Megsize, 12 + 15 + 6);
  EXPECT_EQ(gun.Speed, 160 + 15);
  EXPECT_EQ(gun.Megsize, 80 + 15);
  EXPECT_EQ(missile.Megsize, 4 + 3 + 5);
  EXPECT_EQ(missile.M_U_Speed, 45.0f + 15 + 25);
  EXPECT_EQ(missile.Range, 280 + 15 + 30);
  EXPECT_FLOAT_EQ(missile.M_F_Speed, 2.5f + 3 + 5);
  EXPECT_EQ(gun.Reload_time, 5.0f);
  EXPECT_EQ(rockets.Reload_time, 5.0f);

  {
    workshopui& ui = open(7);  // Attack, k = 5: double gun and double missile
    // The double gun and double missile use the ordinary slots: DMG2 changes the gun at 2 * 5 =
    // 10, DM1 the missile at 5, and the rockets are at 11.
    for (const char* item : {"DMG2", "DM1", "rooster2"}) {
      ui.entity().sendMessage(item);
      ui.buy();
    }
    close(ui);
  }
  EXPECT_EQ(loader->Bulluet[10]->Speed, 165 + 15);
  EXPECT_EQ(loader->Bulluet[10]->Megsize, 90 + 15);
  EXPECT_EQ(loader->Messile[5]->Megsize, 6 + 3);
  EXPECT_EQ(loader->Messile[5]->Range, 300 + 20);
  EXPECT_EQ(loader->Bulluet[11]->Reload_time, 4.0f);
  EXPECT_EQ(flag(keys::doubleGunUpgradeFlag(2, 5)), 1);
  // Takes a level but no type, as the Attack is the only helicopter offered double missiles.
  EXPECT_EQ(flag(keys::doubleMissileUpgradeFlag(1)), 1);
  EXPECT_EQ(flag(keys::reload2Flag(5)), 1);
}

// Follows the pair of flags through three purchases: (1, 0), then (0, 1), then (1, 0). Buying one
// booster must clear the other's flag.
TEST_F(WorkshopTest, TheTwoBoostersTakeTurns) {
  CurrencyController::SetBalance(1000);
  workshopui& ui = open(4);  // Bomer, k = 2
  // The equipment tab opens with the first booster selected (16), so the purchase that follows
  // needs no item shown first.
  ui.Equipment();
  EXPECT_EQ(ui.count, 16);
  ui.buy();
  EXPECT_EQ(flag(keys::booster1Flag(2)), 1);
  EXPECT_EQ(flag(keys::booster2Flag(2)), 0);
  ui.booster2();
  ui.buy();
  EXPECT_EQ(flag(keys::booster1Flag(2)), 0);
  EXPECT_EQ(flag(keys::booster2Flag(2)), 1);
  ui.booster1();
  EXPECT_TRUE(shown(ui.Buy_Button));  // on sale again: buying it switches back
  ui.buy();
  EXPECT_EQ(flag(keys::booster1Flag(2)), 1);
  EXPECT_EQ(flag(keys::booster2Flag(2)), 0);
}

TEST_F(WorkshopTest, ShortDollarsOpenTheExchangeAndWriteOnlyTheAttempt) {
  workshopui& ui = open(3);
  CurrencyController::SetCash(100);
  // Taken after the cash is set and the table filled, so any later difference comes from showing
  // or buying.
  const PrefList before = prefs.entries();
  ui.R2();
  ui.buy();
  // Too few dollars sends the player to page 2, and the failed purchase leaves the item on sale.
  EXPECT_EQ(spawner->pages, std::vector<int>{2});
  EXPECT_EQ(ScreenSpawner::counter, 2);
  EXPECT_EQ(withoutAttempt(prefs.entries()), before);
  EXPECT_EQ(prefs.getInt(keys::checkiing1), 2);
  EXPECT_TRUE(shown(ui.Buy_Button));
  EXPECT_FALSE(ui.Upgrade->isPlaying());

  // Short gold has no exchange to go to.
  CurrencyController::SetBalance(0);
  ui.R3();
  ui.buy();
  // Still the one request from the dollar case.
  EXPECT_EQ(spawner->pages.size(), 1u);
  EXPECT_EQ(flag(keys::rocketUpgradeFlag(3, 1)), 0);
}

TEST_F(WorkshopTest, WithNoHelicopterSelectedNothingIsShownOrSold) {
  // Code 1 makes the menu's selection 0, which the screen reports as type -1.
  workshopui& ui = open(1);
  EXPECT_EQ(ui.shownType(), -1);
  for (const Ref<Entity>& model : ui.Wheli) EXPECT_FALSE(shown(model));
  for (const Ref<Entity>& button : ui.Buttn) EXPECT_FALSE(shown(button));
  EXPECT_FALSE(general->isPlaying());
  const PrefList before = prefs.entries();
  ui.buy();
  EXPECT_EQ(withoutAttempt(prefs.entries()), before);
  EXPECT_EQ(prefs.getInt(keys::checkiing1), 2);
}

TEST_F(WorkshopTest, EachTypeShowsItsModelItsCategoriesAndItsEngine) {
  // Category buttons: 0 rockets, 1 gun, 2 double missile, 3 double gun, 4 missile, 5 bombs.
  const std::vector<std::vector<bool>> buttons = {
      {1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0},
      {1, 0, 0, 1, 1, 0}, {1, 0, 1, 1, 0, 0}, {1, 0, 0, 1, 1, 0}};
  const std::vector<const char*> clips = {"engine_light", "engine_medium", "engine_medium",
                                          "engine_gunship", "engine_light", "engine_heavy",
                                          "engine_heavy"};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(kHelicopters[k]);
    workshopui& ui = open(k + 2);
    EXPECT_EQ(ui.shownType(), k);
    std::vector<bool> seen;
    for (const Ref<Entity>& b : ui.Buttn) seen.push_back(shown(b));
    EXPECT_EQ(seen, buttons[static_cast<std::size_t>(k)]);
    ASSERT_TRUE(general->clip);
    EXPECT_EQ(general->clip->assetName, clips[static_cast<std::size_t>(k)]);
    // The weapons tab opens on the rockets.
    EXPECT_TRUE(shown(ui.wpon));
    EXPECT_FALSE(shown(ui.eqpmnt));
    EXPECT_TRUE(shown(ui.roket));
    // The selection starts at 1, which is R1, without any item having been pressed.
    EXPECT_EQ(ui.count, 1);
    close(ui);
  }
}

struct SoundCase {
  int code;
  const char* show;
  bool plays;
};

// Every purchase here goes through; only the sound differs, and it depends on item and type
// together: M2 is silent for code 2 but heard for code 3.
TEST_F(WorkshopTest, SomePurchasesPlayNoSound) {
  CurrencyController::SetCash(10000000);
  CurrencyController::SetBalance(10000);
  const SoundCase cases[] = {{2, "M2", false}, {8, "R2", false}, {8, "R3", false},
                             {8, "DMG1", false}, {8, "DMG3", false}, {2, "M1", true},
                             {8, "R1", true}, {7, "DMG1", true}, {3, "M2", true}};
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(std::string(c.show) + " for code " + std::to_string(c.code));
    // A fresh copy each round, so a sound from the round before cannot be taken for this one's.
    workshopui& ui = open(c.code);
    ui.entity().sendMessage(c.show);
    ui.buy();
    EXPECT_TRUE(shown(ui.purchased));
    EXPECT_EQ(ui.Upgrade->isPlaying(), c.plays);
    close(ui);
  }
}

TEST_F(WorkshopTest, EscapeOrPadBLeavesAndReloadsTheWeapons) {
  for (const bool pad : {false, true}) {
    open(5);
    // Changed only in the store, so it can reach the Cobra's rockets, at 2 * 3 + 1 = 7, only if
    // leaving reloads the weapons.
    prefs.setInt("data52", 77);
    if (pad) {
      input.buttonDown(GamepadButton::B);
    } else {
      input.keyDown(Key::Escape);
    }
    // The press is seen in the first frame; the second lets the leaving finish.
    frame();
    frame();
    // Both are released whichever was used, so the next round begins with nothing held.
    input.keyUp(Key::Escape);
    input.buttonUp(GamepadButton::B);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(ScreenOpen::ison);
    EXPECT_EQ(loader->Bulluet[7]->Megsize, 77);
  }
  // One for each way of leaving.
  EXPECT_EQ(canvas->ons, 2);
}

}  // namespace
}  // namespace rs::test
