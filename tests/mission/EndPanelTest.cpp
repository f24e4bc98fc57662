// The end panels: what a mission's end pays and saves, the counting total while time stands
// still, which revivals are offered, the revival itself, and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndPanelFixture.h"
#include "economy/Data.h"
#include "economy/KeyTable.h"
#include "platform/prefs/BoolPreferences.h"
#include "platform/ui/Bindings.h"

namespace rs::testing {
namespace {

using C = CurrencyController;

class EndPanel : public EndWorld {
 protected:
  bool finished(int level) { return BoolPreferences(prefs).getBool(keys::isFinishedKey(level)); }
  std::vector<int> counting(Mission_complete& panel, int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      step();
      shown.push_back(std::stoi(panel.Total_text->text));
    }
    return shown;
  }
};

// Level 1 (HUD index 0), 3 soldiers and 100 of ammunition: 930 dollars, the level finished,
// and the total counting up in steps of 150 then 5 while time stands still.
TEST_F(EndPanel, ACompletedLevelOnePaysNineHundredThirtyAndCountsUpToIt) {
  earned(30, 100);
  Mission_complete& panel = endPanel(true);
  const int flushes = prefs.flushCount();
  const std::vector<int> shown = counting(panel, 16);
  EXPECT_EQ(prefs.flushCount(), flushes + 1) << "the money and the flag are saved together";

  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(tally->levelbouns, 1000);
  EXPECT_EQ(tally->Total, 930);
  EXPECT_EQ(C::GetCash(), 30000 + 930);
  EXPECT_TRUE(finished(1));
  EXPECT_EQ(Data::FinishedLevels(), std::vector<std::int32_t>{1});
  EXPECT_EQ(panel.Kill_text->text, "30");
  EXPECT_EQ(panel.Ammo_text->text, "100");
  EXPECT_EQ(panel.Mission_text->text, "1000");
  EXPECT_EQ(shown, (std::vector<int>{0, 150, 300, 450, 600, 750, 900, 905, 910, 915, 920, 925,
                                     930, 930, 930, 930}));
  // Frames with no time at all still count.
  EXPECT_EQ(world.time().deltaTime(), 0.0f);
}

TEST_F(EndPanel, TheLevelBonusIsForTheLevelStartedFromTheListElseForTheHudsLevel) {
  struct Case {
    std::int32_t chosen;
    std::int32_t hudIndex;
    std::int32_t bonus;
    int finishedLevel;
  };
  for (const Case c : {Case{LevelChoice::kNotChosen, 0, 1000, 1},
                       Case{LevelChoice::kNotChosen, 4, 5000, 5}, Case{2, 2, 3000, 3},
                       // Next level from the list's level 1: the list still says level 1.
                       Case{0, 1, 1000, 2}}) {
    SCOPED_TRACE(c.hudIndex);
    LevelChoice::indexoflevel = c.chosen;
    hud->level_index = c.hudIndex;
    tally->Reset_button();
    Mission_complete& panel = endPanel(true);
    step();
    EXPECT_EQ(tally->levelbouns, c.bonus);
    EXPECT_TRUE(finished(c.finishedLevel));
    world.destroy(panel.entity());
    step();
  }
}

TEST_F(EndPanel, ASecondSuccessWithoutAResetAddsASecondLevelBonus) {
  earned(30, 100);
  tally->LevelBonus();
  tally->LevelBonus();
  EXPECT_EQ(tally->levelbouns, 2000);
  EXPECT_EQ(tally->Total, 1930);
  EXPECT_EQ(C::GetCash(), 30000 + 930 + 1930);
  tally->LevelReward(2);  // the scene hook: the bonus of level 3 on top
  EXPECT_EQ(tally->levelbouns, 5000);
  tally->Reset_button();
  EXPECT_EQ(tally->levelbouns + tally->Total + tally->Distruction_bonus + tally->Ammo_Cast, 0);
}

// A lost mission settles bonus - ammunition as a debit and never marks the level finished.
TEST_F(EndPanel, AFailureDebitsTheTotalOnlyWhenTheBalanceCoversIt) {
  struct Case {
    std::int32_t bonus, ammunition, cashBefore, cashAfter;
    std::vector<int> counted;
  };
  for (const Case& c : {Case{50, 200, 30000, 30150, {0, -150, -150}},  // a gain
                        Case{700, 200, 30000, 29500, {0, 150, 300, 450, 455, 460}},
                        Case{700, 200, 100, 100, {0, 150, 300, 450, 455, 460}}}) {
    SCOPED_TRACE(c.cashBefore);
    C::SetCash(c.cashBefore);
    earned(c.bonus, c.ammunition);
    Mission_complete& panel = endPanel(false);
    EXPECT_EQ(counting(panel, static_cast<int>(c.counted.size())), c.counted);
    EXPECT_EQ(tally->Total, c.bonus - c.ammunition);
    EXPECT_EQ(C::GetCash(), c.cashAfter);
    EXPECT_EQ(panel.Kill_text->text, std::to_string(c.bonus));
    EXPECT_EQ(panel.Mission_text->text, "-");  // no level bonus on this panel
    EXPECT_TRUE(Data::FinishedLevels().empty());
    world.destroy(panel.entity());
  }
}

// A total that is no multiple of the fine step comes to rest on it instead of hunting
// around it.
TEST_F(EndPanel, TheCountingTotalComesToRestOnAnyTotal) {
  earned(33, 0);
  Mission_complete& panel = endPanel(false);
  EXPECT_EQ(counting(panel, 10), (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 33, 33, 33}));
}

TEST_F(EndPanel, TheFailedPanelOffersARevivalOnlyWhereOneIsPossible) {
  struct Case {
    const char* what;
    std::int32_t gold;
    bool levelFailed;  // ruled out by a mission trigger
    bool escorted;     // the current hull is an escorted unit
    bool video, goldButton;
  };
  for (const Case c : {Case{"enough gold", 10, false, false, true, true},
                       Case{"short of gold", 9, false, false, true, false},
                       Case{"ruled out", 50, true, false, false, false},
                       Case{"escort lost", 50, false, true, false, false}}) {
    SCOPED_TRACE(c.what);
    C::SetBalance(c.gold);
    settings->islevelfaield = c.levelFailed;
    hull->isparent = c.escorted;
    Mission_complete& panel = endPanel(false);
    step();
    EXPECT_EQ(panel.videobutton->activeSelf(), c.video);
    EXPECT_EQ(panel.goldbutton->activeSelf(), c.goldButton);
    EXPECT_EQ(settings->islevelfaield, c.levelFailed || c.escorted);
    world.destroy(panel.entity());
    step();
  }
}

// The hull's death stops time and blows up a free flight's helicopter: nothing is left to
// revive, so nothing is offered, and a revival asked for anyway costs nothing.
TEST_F(EndPanel, AHelicopterThatIsGoneIsNotOfferedARevival) {
  world.destroy(player->entity());
  step();
  Mission_complete& panel = endPanel(false);
  step();
  EXPECT_FALSE(panel.videobutton->activeSelf());
  EXPECT_FALSE(panel.goldbutton->activeSelf());
  panel.Resume_level(10);
  EXPECT_EQ(C::GetBalance(), 10);
  EXPECT_TRUE(logged("nothing to revive"));
}

TEST_F(EndPanel, APaidRevivalRestoresTheHullAndTheMissilesAndResumesTheMission) {
  for (const bool bomber : {false, true}) {
    SCOPED_TRACE(bomber ? "bomber" : "gunship");
    C::SetBalance(12);
    hull->isbomer = bomber;
    launcher->reloads = bombs->reloads = 0;
    hull->TakeDemage(500.0f);  // dead
    settings->counter = 3;     // the loss was signalled
    settings->radar->setActive(false);
    const Ref<Mission_complete> panel(&endPanel(false));
    step();
    ASSERT_EQ(timeScale(), 0.0f);
    panel->Resume_level(Mission_complete::kRevivalGold);

    EXPECT_EQ(C::GetBalance(), 2);
    EXPECT_EQ(hull->Maxhealth, 200.0f);
    EXPECT_EQ(hull->Health_percentage, 100.0f);
    EXPECT_EQ(launcher->reloads, 1);
    EXPECT_EQ(bombs->reloads, bomber ? 1 : 0);
    EXPECT_TRUE(settings->radar->activeSelf());
    EXPECT_EQ(settings->counter, 0);  // it can be won (or lost) again
    EXPECT_EQ(timeScale(), 1.0f);
    step();
    EXPECT_FALSE(panel);
  }
}

TEST_F(EndPanel, ARevivalWithoutTheGoldChangesNothingAndLeavesThePanelUp) {
  C::SetBalance(9);
  hull->TakeDemage(500.0f);
  const Ref<Mission_complete> panel(&endPanel(false));
  step();
  panel->Resume_level(Mission_complete::kRevivalGold);
  step();
  EXPECT_TRUE(logged("not enough gold"));
  EXPECT_EQ(C::GetBalance(), 9);
  EXPECT_LE(hull->Maxhealth, 0.0f);
  EXPECT_EQ(launcher->reloads, 0);
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(panel);
}

// The video button asks the facade for a video; a finished one revives for nothing, a
// failed one leaves the panel up; the panel takes its binding away when it goes.
TEST_F(EndPanel, AFinishedVideoRevivesForFreeAndAFailedOneLeavesThePanelUp) {
  Advertising& facade = world.createEntity("Advertising").addComponent<Advertising>();
  Advertising::instance = &facade;
  C::SetBalance(0);
  hull->TakeDemage(500.0f);
  const Ref<Mission_complete> panel(&endPanel(false));
  step();
  panel->ShowVideo();
  panel->ShowVideo();  // asked twice, bound once
  ASSERT_EQ(facade.onVideoFinished.size(), 1u);

  callBindings(facade, "onVideoFailed", facade.onVideoFailed);
  step();
  EXPECT_TRUE(panel);
  EXPECT_EQ(timeScale(), 0.0f);

  callBindings(facade, "onVideoFinished", facade.onVideoFinished);
  EXPECT_EQ(hull->Maxhealth, 200.0f);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(C::GetBalance(), 0);
  step();
  EXPECT_FALSE(panel);
  EXPECT_TRUE(facade.onVideoFinished.empty());
}

TEST_F(EndPanel, TheExitsLoadTheirScenesThroughTheLoadingSceneAndResetTheTally) {
  struct Case {
    const char* exit;
    void (Mission_complete::*leave)();
    int target;  // the loading scene then loads target + 1
    float timeScale;
    bool panelGone, componentGone;
  };
  hud->level_index = 4;  // level 5, scene 6
  for (const Case& c : {Case{"next", &Mission_complete::NextScene, 6, 1.0f, false, false},
                        Case{"restart", &Mission_complete::Restart_level, 5, 0.0f, true, true},
                        Case{"menu", &Mission_complete::MainMenu, -1, 1.0f, false, true}}) {
    SCOPED_TRACE(c.exit);
    earned(30, 100);
    const Ref<Mission_complete> panel(&endPanel(true));
    step();
    const Ref<Entity> root(&panel->entity());
    (panel.get()->*c.leave)();
    EXPECT_EQ(tally->levelindex, c.target);
    EXPECT_EQ(Dbonus_Acast::loadTarget(), c.target);
    EXPECT_EQ(tally->Distruction_bonus + tally->Ammo_Cast + tally->levelbouns + tally->Total, 0);
    EXPECT_EQ(timeScale(), c.timeScale);
    step();
    EXPECT_EQ(!panel, c.componentGone);
    EXPECT_EQ(!root, c.panelGone);
    if (root) world.destroy(*root);
    step();
  }
}

}  // namespace
}  // namespace rs::testing
