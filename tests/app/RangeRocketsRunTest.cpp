// The firing range played by script with rockets only: the helicopter turns onto the bunker,
// runs in, noses down with the aim line resting on it and holds the rocket button until the
// bunker is destroyed; the reloads the held button calls for are charged to the tally.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"

namespace {

using Json = nlohmann::json;

class RangeRocketsRun : public rs::test::HeadlessPlay {};

bool atBunker(const Json& e) {
  return std::hypot(e["position"][0].get<double>() + 70, e["position"][2].get<double>() - 305) <
         1.0;
}

TEST_F(RangeRocketsRun, RocketsHeldOnTheBunkerDestroyItAndEveryReloadIsCharged) {
  // The gun is never fired: whatever destroys the bunker is a rocket. Nose down from about
  // 75 units short, the aim line stays on the bunker while the helicopter sinks and drifts.
  const Json report = play("--scene Range --seed 1 --heli 5 --frames 1500", R"({"events": [
      {"at": 0.2, "type": "key_down", "key": "A"},
      {"at": 1.8, "type": "key_up", "key": "A"},
      {"at": 0.2, "type": "key_down", "key": "E"},
      {"at": 3.0, "type": "key_up", "key": "E"},
      {"at": 3.0, "type": "key_down", "key": "W"},
      {"at": 4.5, "type": "key_down", "key": "R"}]})");
  ASSERT_FALSE(report.is_discarded());

  const Json& mission = report["mission"];
  EXPECT_EQ(mission["kills"]["Enemy_Kill_Count"], 1);
  EXPECT_GE(mission["tally"]["Distruction_bonus"].get<int>(), 50);  // the bunker's bonus
  bool bunkerStands = false;
  bool wreckShown = false;
  for (const Json& e : report["entities"]) {
    if (!atBunker(e)) continue;
    if (e["name"] == "Body" && e.contains("health")) bunkerStands = true;
    if (e["name"] == "Wreck" && e["active"] == true) wreckShown = true;
  }
  EXPECT_FALSE(bunkerStands);
  EXPECT_TRUE(wreckShown);
  // A Cobra's magazine holds 12: the button held after the last of them has emptied the
  // magazine again and again while it reloads, 50 apiece.
  const int cost = mission["tally"]["Ammo_Cast"].get<int>();
  EXPECT_GE(cost, 100);
  EXPECT_EQ(cost % 50, 0);
}

}  // namespace
