// The firing range played by script with rockets only: flying in toward the bunker nose
// down with the rocket button held, the rockets strike it, and the reloads they need are
// charged to the mission's tally.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"

namespace {

using Json = nlohmann::json;

class RangeRocketsRun : public rs::test::HeadlessPlay {};

TEST_F(RangeRocketsRun, RocketsHeldOnTheBunkerStrikeItAndEveryReloadIsCharged) {
  // The gun is never fired: whatever hurts the bunker is a rocket.
  const Json report = play("--scene Range --seed 1 --heli 5 --frames 1500", R"({"events": [
      {"at": 0.2, "type": "key_down", "key": "E"},
      {"at": 0.2, "type": "key_down", "key": "A"},
      {"at": 1.0, "type": "key_down", "key": "R"},
      {"at": 1.0, "type": "key_down", "key": "W"},
      {"at": 1.6, "type": "key_up", "key": "E"},
      {"at": 1.8, "type": "key_up", "key": "A"},
      {"at": 3.0, "type": "key_up", "key": "W"}]})");
  ASSERT_FALSE(report.is_discarded());

  const Json* bunker = nullptr;
  for (const Json& e : report["entities"]) {
    if (e["name"] != "Body" || !e.contains("health")) continue;
    if (std::hypot(e["position"][0].get<double>() + 70, e["position"][2].get<double>() - 305) <
        1.0) {
      bunker = &e;
    }
  }
  ASSERT_NE(bunker, nullptr);
  EXPECT_LT((*bunker)["health"]["current"].get<double>(), (*bunker)["health"]["full"].get<double>());
  // A Cobra's magazine holds 12: the button held this long has emptied several, 50 apiece.
  const int cost = report["mission"]["tally"]["Ammo_Cast"].get<int>();
  EXPECT_GE(cost, 100);
  EXPECT_EQ(cost % 50, 0);
}

}  // namespace
