// The sea levels played by script through the real executable: level 1 from the briefing's
// START to the settled end screen, and level 3 lost by hovering under fire, then revived.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"

namespace {

using Json = nlohmann::json;

class SeaLevelRun : public rs::test::HeadlessPlay {
 protected:
  Json play(const std::string& scene, int frames, const std::string& input) {
    return HeadlessPlay::play("--scene " + scene + " --seed 1 --heli 5 --frames " +
                                  std::to_string(frames),
                              input);
  }
};

// The active entity of that name, or null.
const Json* active(const Json& report, const std::string& name) {
  for (const Json& e : report["entities"]) {
    if (e["name"] == name && e["active"] == true) return &e;
  }
  return nullptr;
}

// START on the briefing, then fly in firing: bank left onto the bunker and its nearer gun
// nest, right onto the patrol boat, and on over the boat onto the other nest; then the
// MISSION COMPLETE button (its key is Return, as START's is).
constexpr const char* kLevel1Win = R"({"events": [
    {"at": 0.3, "type": "key_down", "key": "Return"},
    {"at": 0.4, "type": "key_up", "key": "Return"},
    {"at": 0.2, "type": "key_down", "key": "F"},
    {"at": 0.2, "type": "key_down", "key": "E"},
    {"at": 0.2, "type": "key_down", "key": "A"},
    {"at": 1.8, "type": "key_up", "key": "A"},
    {"at": 2.5, "type": "key_up", "key": "E"},
    {"at": 5.0, "type": "key_down", "key": "D"},
    {"at": 8.0, "type": "key_up", "key": "D"},
    {"at": 8.0, "type": "key_down", "key": "E"},
    {"at": 10.8, "type": "key_up", "key": "E"},
    {"at": 20.5, "type": "key_down", "key": "Return"},
    {"at": 20.6, "type": "key_up", "key": "Return"}]})";

TEST_F(SeaLevelRun, TheTargetsDestroyedTheCompleteButtonSettlesTheMission) {
  const Json report = play("Level1", 1500, kLevel1Win);
  ASSERT_FALSE(report.is_discarded());
  const Json& mission = report["mission"];
  EXPECT_EQ(mission["state"], "complete");
  EXPECT_EQ(report["time_scale"], 0.0);
  EXPECT_EQ(mission["kills"], (Json{{"Enemy_Kill_Count", 3}, {"killscount", 3}}));
  EXPECT_EQ(mission["outcome"]["won"], true);
  EXPECT_EQ(mission["outcome"]["lost"], false);

  // Paid as the tally says: the destruction bonus and the level bonus less the ammunition,
  // over the starting 30000 and the start pickup's 50.
  const Json& tally = mission["tally"];
  const int bonus = tally["Distruction_bonus"].get<int>();
  const int ammo = tally["Ammo_Cast"].get<int>();
  EXPECT_GE(bonus, 150);  // the three kills' bonuses at least
  EXPECT_EQ(tally["levelbouns"], 1000);
  EXPECT_EQ(tally["Total"], bonus + 1000 - ammo);
  EXPECT_EQ(mission["balances"]["dollars"], 30050 + bonus + 1000 - ammo);
  EXPECT_EQ(report["prefs"]["Doller"], 30050 + bonus + 1000 - ammo);
  EXPECT_EQ(mission["finished"], Json::array({1}));
  EXPECT_EQ(active(report, "Start Cash"), nullptr);

  // The nests are slow and short-sighted: a newcomer comes home with most of the hull.
  const Json* heli = active(report, "Cobra");
  ASSERT_NE(heli, nullptr);
  EXPECT_GT((*heli)["health"]["current"].get<double>(), 0.75 * (*heli)["health"]["full"].get<double>());
}

// The first two levels start gently: nothing reaches the helicopter hovering where it starts,
// a minute long with the briefing still up.
TEST_F(SeaLevelRun, NothingFiresOnTheStartOfTheFirstTwoLevels) {
  for (const char* level : {"Level1", "Level2"}) {
    SCOPED_TRACE(level);
    const Json report = play(level, 3600, R"({"events": []})");
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["mission"]["state"], "running");
    const Json* heli = active(report, "Cobra");
    ASSERT_NE(heli, nullptr);
    EXPECT_EQ((*heli)["health"]["current"], (*heli)["health"]["full"]);
  }
}

// Level 3's gun nests wear down a helicopter that flies from its home pad onto the beach and
// only hovers there; the failure screen's gold revival puts it back in the fight with a full
// hull.
constexpr const char* kLevel3Hover = R"({"events": [
    {"at": 0.3, "type": "key_down", "key": "Return"},
    {"at": 0.4, "type": "key_up", "key": "Return"},
    {"at": 0.5, "type": "key_down", "key": "E"},
    {"at": 6.3, "type": "key_up", "key": "E"})";

TEST_F(SeaLevelRun, HoveringOverTheBeachOfLevel3FailsTheMission) {
  const Json report = play("Level3", 2040, std::string(kLevel3Hover) + "]}");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["mission"]["state"], "failed");
  EXPECT_EQ(report["time_scale"], 0.0);
  EXPECT_NE(active(report, "Mission Failed"), nullptr);
  EXPECT_EQ(report["mission"]["kills"]["Enemy_Kill_Count"], 0);
  const Json* heli = active(report, "Cobra");
  ASSERT_NE(heli, nullptr);
  EXPECT_EQ((*heli)["health"]["current"], 0.0);
}

TEST_F(SeaLevelRun, TheGoldRevivalPutsTheHelicopterBackWithAFullHull) {
  const Json report = play("Level3", 2060, std::string(kLevel3Hover) + R"(,
      {"at": 34.0, "type": "key_down", "key": "G"},
      {"at": 34.1, "type": "key_up", "key": "G"}]})");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["mission"]["state"], "running");
  EXPECT_EQ(report["time_scale"], 1.0);
  EXPECT_EQ(active(report, "Mission Failed"), nullptr);
  EXPECT_EQ(report["mission"]["balances"]["gold"], 0);  // the revival's 10 gold
  const Json* heli = active(report, "Cobra");
  ASSERT_NE(heli, nullptr);
  EXPECT_EQ((*heli)["health"]["current"], (*heli)["health"]["full"]);
}

}  // namespace
