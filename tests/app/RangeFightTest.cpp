// The firing range played by script through the real executable: the gun destroys a target
// and pays for it, and the posts' fire wears the hull down until the helicopter dies.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"

namespace {

using Json = nlohmann::json;

class RangeFight : public rs::test::HeadlessPlay {
 protected:
  // Plays the range headless with that input and returns the report.
  Json play(const std::string& heli, int frames, const std::string& input) {
    return HeadlessPlay::play("--scene Range --seed 1 --heli " + heli + " --frames " +
                                  std::to_string(frames),
                              input);
  }
};

// The active (or, with `anyState`, any) entity of that name nearest to (x, z); null when
// there is none.
const Json* activeNear(const Json& report, const std::string& name, double x, double z,
                       bool anyState = false) {
  const Json* best = nullptr;
  double bestDistance = 5.0;
  for (const Json& e : report["entities"]) {
    if (e["name"] != name || (!anyState && e["active"] != true)) continue;
    const double d = std::hypot(e["position"][0].get<double>() - x,
                                e["position"][2].get<double>() - z);
    if (d < bestDistance) {
      best = &e;
      bestDistance = d;
    }
  }
  return best;
}

TEST_F(RangeFight, TurningOntoTheBunkerAndFiringDestroysItForItsBonusAndAKill) {
  // Turn left towards the bunker on the west beach while flying in, the gun held down.
  const Json report = play("5", 900, R"({"events": [
      {"at": 0.2, "type": "key_down", "key": "F"},
      {"at": 0.2, "type": "key_down", "key": "E"},
      {"at": 0.2, "type": "key_down", "key": "A"},
      {"at": 1.8, "type": "key_up", "key": "A"},
      {"at": 2.5, "type": "key_up", "key": "E"}]})");
  ASSERT_FALSE(report.is_discarded());

  // The bunker's body is gone, its burning wreck stands in its place, and its explosion
  // went off there (it may have burnt out since).
  EXPECT_EQ(activeNear(report, "Body", -70, 305), nullptr);
  EXPECT_NE(activeNear(report, "Wreck", -70, 305), nullptr);
  EXPECT_NE(activeNear(report, "Explosion", -70, 305, true), nullptr);
  // Its bonus is in the tally and its kill is counted. The gun may go on to the next enemy
  // within its reach: every enemy the range gains shifts the seeded run.
  const Json& mission = report["mission"];
  EXPECT_GE(mission["tally"]["Distruction_bonus"].get<int>(), 50);
  EXPECT_GE(mission["kills"]["Enemy_Kill_Count"].get<int>(), 1);
  // Every target that still stands shows what it has left.
  const Json* boat = activeNear(report, "Body", 45, 350);
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ((*boat)["health"]["full"], 40.0);
}

TEST_F(RangeFight, HoveringUnderFireTheHullGivesOutAndTheHelicopterBlowsUp) {
  const Json report = play("2", 3600, R"({"events": []})");
  ASSERT_FALSE(report.is_discarded());

  // The range is a free flight: the failure screen is up, time stands still, and the
  // helicopter has exploded where it hovered.
  EXPECT_EQ(report["time_scale"], 0.0);
  bool failed = false;
  for (const Json& e : report["entities"]) {
    if (e["name"] == "Mission Failed" && e["active"] == true) failed = true;
    if (e["name"] == "Gazzel" && e["active"] == true) ADD_FAILURE() << "the helicopter is still there";
  }
  EXPECT_TRUE(failed);
  EXPECT_NE(activeNear(report, "Explosion", 0, 170), nullptr);
  EXPECT_LT(report["game_time"].get<double>(), 60.0);
}

}  // namespace
