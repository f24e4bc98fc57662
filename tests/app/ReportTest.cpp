// What the run report says about health and the mission, from a world built in code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Report.h"
#include "economy/CurrencyController.h"
#include "economy/Data.h"
#include "economy/Dbonus_Acast.h"
#include "mission/Missiion_Setting.h"
#include "mission/end/Mission_complete.h"
#include "mission/UIGameController.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "player/FlightHud.h"
#include "player/HitPoints.h"

namespace rs::test {
namespace {

// A health component as the hull and the targets keep one.
class Armour : public Component, public HitPoints {
 public:
  // Both values start at zero, so setting full alone gives a target with no hit points left.
  float current = 0.0f;
  float full = 0.0f;
  float currentHitPoints() const override { return current; }
  float fullHitPoints() const override { return full; }
};

// Has no HitPoints, so the search for an entity's health must pass over it.
class Decoration : public Component {};

// The HUD as far as the report reads it: its pause flag.
class PauseFlag : public FlightHud {
 public:
  // The instance is set on start, so a test has to run a frame after creating the HUD.
  void start() override { instance = this; }
  void Boster_data() override {}
  void Failed_panel() override {}
};

// What the report shows before anything has been credited or spent; the store test below counts on
// from these amounts.
const nlohmann::json kFreshBalances = {
    {"gold", 10}, {"dollars", 30000}, {"repair", 5}, {"refill", 5}, {"shield", 5}};

// Builds a small world by hand for each test and reads the report back as JSON. Components that
// register themselves on start need a frame before report() can show them.
class RunReport : public ::testing::Test {
 protected:
  RunReport() {
    registry.add<Armour>("Armour");
    registry.add<Decoration>("Decoration");
    registry.add<Dbonus_Acast>("Dbonus_Acast");
    registry.add<Missiion_Setting>("Missiion_Setting");
    registry.add<Mission_complete>("Mission_complete");
    registry.add<PauseFlag>("PauseFlag");
    registry.add<UIGameController>("UIGameController");
  }
  // The static pointers outlive the fixture and would leak into the next test. The world is
  // cleared here because members are destroyed only after this body has run, which would be after
  // the pointers were reset.
  ~RunReport() override {
    world.clear();
    Dbonus_Acast::resetHandOver();
    MissionSettings::instance = nullptr;
    FlightHud::instance = nullptr;
  }

  // Parsing throws on malformed text, so a broken report fails the test at once.
  nlohmann::json report() {
    return nlohmann::json::parse(buildReport(world, RunSummary{"test", {}, {}, {}}));
  }
  // Returns a reference into r, so r must outlive it. When several entities share the name, the
  // first one wins.
  const nlohmann::json& item(const nlohmann::json& r, const char* name) {
    for (const auto& e : r["entities"]) {
      if (e["name"] == name) return e;
    }
    static const nlohmann::json none;
    // The recorded failure matters: on the null value returned next, a check that health is absent
    // would pass by itself.
    ADD_FAILURE() << "no entity " << name;
    return none;
  }

  // Declared before the world, which is built on it, and so destroyed after it.
  Registry registry;
  World world{registry};
};

TEST_F(RunReport, HealthIsListedOnlyOnEntitiesThatKeepHitPoints) {
  Entity& hull = world.createEntity("Hull");
  hull.addComponent<Decoration>();  // the health need not be the first component
  Armour& armour = hull.addComponent<Armour>();
  // The nearest float is about 123.456787. The report must give it as 123.45679, not with the long
  // tail it shows when widened to a double.
  armour.current = 123.4567891f;
  armour.full = 250.0f;
  Entity& tower = world.createEntity("Tower");
  tower.addComponent<Armour>().full = 40.0f;  // destroyed: no hit points left
  // An inactive entity must still be listed with its health.
  tower.setActive(false);
  world.createEntity("Rock").addComponent<Decoration>();

  const nlohmann::json r = report();
  EXPECT_EQ(item(r, "Hull")["health"], (nlohmann::json{{"current", 123.45679}, {"full", 250.0}}));
  EXPECT_EQ(item(r, "Tower")["health"], (nlohmann::json{{"current", 0.0}, {"full", 40.0}}));
  EXPECT_FALSE(item(r, "Rock").contains("health"));
}

TEST_F(RunReport, TheMissionShowsTheTallyAndTheKillsOfTheScene) {
  // In an empty world the parts without a source are null and not left out, while balances and
  // finished still have values.
  EXPECT_EQ(report()["mission"], (nlohmann::json{{"state", "running"},
                                                 {"tally", nullptr},
                                                 {"kills", nullptr},
                                                 {"balances", kFreshBalances},
                                                 {"finished", nlohmann::json::array()},
                                                 {"hud", nullptr},
                                                 {"outcome", nullptr}}));

  Dbonus_Acast& tally = world.createEntity("Tally").addComponent<Dbonus_Acast>();
  Missiion_Setting& settings = world.createEntity("Settings").addComponent<Missiion_Setting>();
  world.runFrame(0.02);  // both register on start
  // The numbers all differ, so a value reported under the wrong name shows. Total is set by hand
  // to agree with the rest: 350 - 40 + 2000 = 2310.
  tally.Distruction_bonus = 350;
  tally.Ammo_Cast = 40;
  tally.levelbouns = 2000;
  tally.Total = 2310;
  settings.Enemy_Kill_Count = 3;
  settings.killscount = 5;
  const nlohmann::json mission = report()["mission"];
  EXPECT_EQ(mission["tally"], (nlohmann::json{{"Distruction_bonus", 350},
                                              {"Ammo_Cast", 40},
                                              {"levelbouns", 2000},
                                              {"Total", 2310}}));
  EXPECT_EQ(mission["kills"], (nlohmann::json{{"Enemy_Kill_Count", 3}, {"killscount", 5}}));
  // No longer null now that the scene has its mission components, though nothing has been won or
  // lost.
  EXPECT_EQ(mission["outcome"], (nlohmann::json{{"counter", 0}, {"won", false}, {"lost", false},
                                                {"islevelfaield", false}}));
}

TEST_F(RunReport, TheMissionStateFollowsThePauseAndTheEndPanels) {
  PauseFlag& hud = world.createEntity("HUD").addComponent<PauseFlag>();
  world.runFrame(0.02);
  EXPECT_EQ(report()["mission"]["state"], "running");
  hud.ison = true;  // the abort panel alone does not stop time
  EXPECT_EQ(report()["mission"]["state"], "running");
  world.time().setTimeScale(0.0f);
  EXPECT_EQ(report()["mission"]["state"], "paused");

  // The time scale is still 0 from the pause above, so these rounds also show that an end panel
  // takes precedence over "paused".
  for (const bool complete : {true, false}) {
    Entity& panel = world.createEntity("Panel");
    panel.addComponent<Mission_complete>().ismissioncomplete = complete;
    world.runFrame(0.02);
    EXPECT_EQ(report()["mission"]["state"], complete ? "complete" : "failed");
    world.destroy(panel);
    // Lets the removal take effect, so the completed panel is gone before the failed one is
    // created.
    world.runFrame(0.02);
  }
}

TEST_F(RunReport, TheMissionListsTheBalancesAndTheFinishedLevelsOfTheStore) {
  MemoryPreferences plain;
  std::array<unsigned char, BalanceKey::kSize> key{};
  EncryptedPreferences balances(plain, BalanceKey::fromBytes(key));
  // Declared after both stores, so the binding ends before the objects it refers to are destroyed.
  const CurrencyController::StoreBinding binding(balances);
  CurrencyController::CreditCash(930);
  CurrencyController::DebitBalance(10);
  CurrencyController::SetShield(2);
  // Saved as 2 and then 1, while the report is expected to list them in ascending order.
  Data::SaveData(2, true);
  Data::SaveData(1, true);
  const nlohmann::json mission = report()["mission"];
  EXPECT_EQ(mission["balances"], (nlohmann::json{{"gold", 0}, {"dollars", 30930}, {"repair", 5},
                                                 {"refill", 5}, {"shield", 2}}));
  EXPECT_EQ(mission["finished"], (nlohmann::json{1, 2}));
}

TEST_F(RunReport, TheMissionShowsWhereTheHudsFlowStands) {
  UIGameController& hud = world.createEntity("HUD").addComponent<UIGameController>();
  world.runFrame(0.02);
  EXPECT_EQ(report()["mission"]["hud"], "start");
  // No frame runs between these steps, so each call must change the reported stage by itself.
  hud.start_paneloff();
  EXPECT_EQ(report()["mission"]["hud"], "countdown");
  hud.PauseButton();
  EXPECT_EQ(report()["mission"]["hud"], "paused");
}

}  // namespace
}  // namespace rs::test
