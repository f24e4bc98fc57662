// The bomber over the firing range, played by script through the real executable: it flies
// onto the bunker, stops over it and drops its whole load a press at a time; the bombs
// destroy the bunker, every press is on the ammunition bill, and the empty bay's marker goes.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"

namespace {

using Json = nlohmann::json;

class RangeBombsRun : public rs::test::HeadlessPlay {};

// A press of B every 1.1 s from 6.4 s on, ten in all.
std::string bombingRun() {
  std::string events = R"({"at": 0.2, "type": "key_down", "key": "E"},
      {"at": 0.2, "type": "key_down", "key": "A"},
      {"at": 1.8, "type": "key_up", "key": "A"},
      {"at": 6.3, "type": "key_up", "key": "E"})";
  for (int i = 0; i < 10; ++i) {
    const double at = 6.4 + 1.1 * i;
    events += ",\n{\"at\": " + std::to_string(at) + R"(, "type": "key_down", "key": "B"})";
    events += ",\n{\"at\": " + std::to_string(at + 0.1) + R"(, "type": "key_up", "key": "B"})";
  }
  return "{\"events\": [" + events + "]}";
}

bool activeNear(const Json& report, const std::string& name, double x, double z) {
  for (const Json& e : report["entities"]) {
    if (e["name"] == name && e["active"] == true &&
        std::hypot(e["position"][0].get<double>() - x, e["position"][2].get<double>() - z) < 5.0) {
      return true;
    }
  }
  return false;
}

TEST_F(RangeBombsRun, TheBomberDestroysTheBunkerWithItsBombsAndPaysForEveryPress) {
  const Json report = play("--scene Range --seed 1 --heli 4 --frames 1200", bombingRun());
  ASSERT_FALSE(report.is_discarded());

  EXPECT_FALSE(activeNear(report, "Body", -70, 305)) << "the bunker still stands";
  EXPECT_TRUE(activeNear(report, "Wreck", -70, 305));
  const Json& mission = report["mission"];
  EXPECT_EQ(mission["kills"]["Enemy_Kill_Count"], 1);
  EXPECT_GE(mission["tally"]["Distruction_bonus"].get<int>(), 50);
  // Ten presses, one a second at most, each on the bill whether a bomb was free or not.
  EXPECT_EQ(mission["tally"]["Ammo_Cast"], 200);

  bool bomberSeen = false;
  for (const Json& e : report["entities"]) {
    if (e["name"] == "Bomer" && e["active"] == true) bomberSeen = true;
    if (e["name"] == "Aim Marker") {
      EXPECT_EQ(e["active"], false) << "the load is used up";
    }
  }
  EXPECT_TRUE(bomberSeen);
  for (const Json& line : report["log"]) {
    EXPECT_EQ(line.get<std::string>().find("Bomb bay"), std::string::npos) << line;
  }
}

}  // namespace
