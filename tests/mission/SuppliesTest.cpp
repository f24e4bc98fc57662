// The three supply buttons: each spends one voucher of the ledger when it does something, and
// nothing when it would do nothing.
#include <gtest/gtest.h>

#include "SettingsFixture.h"

namespace rs::testing {
namespace {

// Takes the rig's default of two vouchers of each kind.
class Supplies : public MissionRig {};

class NoVouchers : public MissionRig {
 protected:
  // The count goes in through the constructor so that the ledger is already at zero when the
  // settings start.
  NoVouchers() : MissionRig(0) {}
};

TEST_F(Supplies, StartShowsTheCountsAndLeavesTheButtonsUsable) {
  // Set before the mission starts, because the labels are filled at start. A count unlike the
  // other two shows up a label wired to the wrong voucher.
  CurrencyController::SetShield(5);
  startMission(2);
  EXPECT_EQ(settings->Refill_Count->text, "2");
  EXPECT_EQ(settings->Repair_Count->text, "2");
  EXPECT_EQ(settings->Shield_Count->text, "5");
  EXPECT_TRUE(settings->Refill->interactable);
  EXPECT_TRUE(settings->Shield->interactable);
}

TEST_F(NoVouchers, EveryButtonGreysOutAndNothingHappens) {
  startMission(2);
  EXPECT_FALSE(settings->Refill->interactable);
  EXPECT_FALSE(settings->Repair->interactable);
  EXPECT_FALSE(settings->Shield->interactable);

  settings->Shield->interactable = true;  // as a stale scene might leave it
  settings->ShieldCall();
  EXPECT_FALSE(settings->Shield->interactable);
  // The flag reads true while no shield runs and false while one does, as the shield test below
  // shows.
  EXPECT_TRUE(settings->ShieldOn);
  EXPECT_TRUE(player->h_collider->enabled());  // no shield
  EXPECT_EQ(CurrencyController::GetShield(), 0);

  // A hull at 40 is hurt enough to be mended, so it stays at 40 only for want of a voucher.
  hull->TakeDemage(60.0f);
  settings->Heli_Repair();
  EXPECT_FLOAT_EQ(hull->Maxhealth, 40.0f);
  EXPECT_EQ(CurrencyController::GetRepair(), 0);
}

TEST_F(Supplies, RefillBeforeAnyMissileWasFiredSpendsNothingEvenAfterBombs) {
  startMission(2);
  TestLauncher& launcher = missiles();
  TestBombBay& bay = bombs();
  // Makes the bombs eligible, so what holds the refill back is that no missile has been fired.
  settings->Isbomer = true;
  bay.drop();
  settings->Ammo_Refill();
  EXPECT_EQ(CurrencyController::GetRefill(), 2);
  EXPECT_EQ(bay.loaded, 3);
  EXPECT_EQ(launcher.fullReloads, 0);
}

TEST_F(Supplies, RefillReloadsTheMissilesAndABomberTheBombsForOneVoucher) {
  startMission(2);
  TestLauncher& launcher = missiles();
  TestBombBay& bay = bombs();
  launcher.fire();
  bay.drop();
  settings->Ammo_Refill();  // not a bomber: the bombs stay as they are
  EXPECT_EQ(launcher.loaded, 4);
  EXPECT_EQ(bay.loaded, 3);
  EXPECT_EQ(CurrencyController::GetRefill(), 1);
  EXPECT_EQ(settings->Refill_Count->text, "1");

  // The bay still lacks the bomb dropped earlier, so this one call fills both magazines to 4 and
  // takes the count from 1 to 0.
  settings->Isbomer = true;
  launcher.fire();
  settings->Ammo_Refill();
  EXPECT_EQ(launcher.loaded, 4);
  EXPECT_EQ(bay.loaded, 4);
  EXPECT_EQ(CurrencyController::GetRefill(), 0);
  EXPECT_FALSE(settings->Refill->interactable);  // the last one used
}

TEST_F(Supplies, RepairMendsAHurtHullFullyAndLeavesANearlyWholeOneAlone) {
  startMission(2);
  hull->TakeDemage(4.0f);  // 96 %
  settings->Heli_Repair();
  EXPECT_FLOAT_EQ(hull->Maxhealth, 96.0f);
  EXPECT_EQ(CurrencyController::GetRepair(), 2);

  hull->TakeDemage(1.5f);  // 94.5 %
  settings->Heli_Repair();
  // The limit for mending lies between 94.5 and 96 percent, and a mended hull goes back to the
  // full 100.
  EXPECT_FLOAT_EQ(hull->Maxhealth, 100.0f);
  EXPECT_EQ(CurrencyController::GetRepair(), 1);
  EXPECT_EQ(settings->Repair_Count->text, "1");
}

TEST_F(Supplies, ShieldRunsForItsTimeAndCannotBeStackedWhileItRuns) {
  startMission(2);
  settings->Shield_time = 2.0f;
  settings->ShieldCall();
  step();
  EXPECT_FALSE(settings->ShieldOn);
  // The shield works by switching off the hull's collider.
  EXPECT_FALSE(player->h_collider->enabled());
  EXPECT_EQ(CurrencyController::GetShield(), 1);
  EXPECT_EQ(settings->Shield_Count->text, "1");

  settings->ShieldCall();  // one is running
  // One voucher was left, so the refusal comes from the running shield and not from an empty
  // ledger.
  EXPECT_EQ(CurrencyController::GetShield(), 1);

  step(110);  // 2.2 s
  EXPECT_TRUE(settings->ShieldOn);
  EXPECT_TRUE(player->h_collider->enabled());
}

}  // namespace
}  // namespace rs::testing
