// The firing range played by script through the real executable: two presses of the missile
// key from the start lock the nearest soldier on the beach, the missiles burst on him, he
// falls, and each missile is paid for in the tally.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"

namespace {

using Json = nlohmann::json;

class RangeMissilesRun : public rs::test::HeadlessPlay {};

// How many active entities of that name stand within 5 units of (x, z).
int activeNear(const Json& report, const std::string& name, double x, double z) {
  int n = 0;
  for (const Json& e : report["entities"]) {
    if (e["name"] != name || e["active"] != true) continue;
    if (std::hypot(e["position"][0].get<double>() - x, e["position"][2].get<double>() - z) < 5.0) ++n;
  }
  return n;
}

TEST_F(RangeMissilesRun, TwoMissilesAtTheNearestSoldierKillHimAndAreEachPaidFor) {
  const Json report = play("--scene Range --seed 1 --heli 2 --frames 400", R"({"events": [
      {"at": 1.0, "type": "key_down", "key": "G"}, {"at": 1.1, "type": "key_up", "key": "G"},
      {"at": 2.0, "type": "key_down", "key": "G"}, {"at": 2.1, "type": "key_up", "key": "G"}]})");
  ASSERT_FALSE(report.is_discarded());

  // The nearest soldier of the three on the beach is gone where both missiles burst; the
  // other two still stand unhurt.
  EXPECT_EQ(activeNear(report, "Soldier 3", -17, 299), 0);
  EXPECT_EQ(activeNear(report, "Missile Burst", -17, 299), 2);
  EXPECT_EQ(activeNear(report, "Soldier 2", -22, 303), 1);
  const Json& mission = report["mission"];
  EXPECT_EQ(mission["tally"]["Ammo_Cast"], 60) << "30 per missile";
  EXPECT_EQ(mission["tally"]["Distruction_bonus"], 10) << "a soldier's bonus";
}

}  // namespace
