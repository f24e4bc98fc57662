// The range's vehicles and patrols, run through the real executable: every one of them gets
// going on its own from where the range places it.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"

namespace {

using Json = nlohmann::json;

class RangeVehicles : public rs::test::HeadlessPlay {};

TEST_F(RangeVehicles, EveryUnitSetsOffAlongItsLoopOrRoute) {
  const Json report = play("--scene Range --seed 1 --heli 5 --frames 720");
  ASSERT_FALSE(report.is_discarded());

  struct Unit {
    const char* name;
    double x, z;    // where the range places it
    double moved;   // at least this far in twelve seconds
  };
  const Unit units[] = {{"Jeep", -30, 490, 40},     {"Tank", 20, 530, 15},
                        {"Gunboat", 130, 470, 60},  {"Ship", 300, 470, 30},
                        {"Submarine", -150, 600, 5}, {"Soldier 1", -30, 458, 15}};
  for (const Unit& u : units) {
    SCOPED_TRACE(u.name);
    const Json* found = nullptr;
    for (const Json& e : report["entities"]) {
      // The beach has soldiers of that name too: take the one that started on the quay.
      if (e["name"] == u.name && e["active"] == true && e["position"][2].get<double>() > 400) {
        found = &e;
      }
    }
    ASSERT_NE(found, nullptr);
    const double moved = std::hypot((*found)["position"][0].get<double>() - u.x,
                                    (*found)["position"][2].get<double>() - u.z);
    EXPECT_GT(moved, u.moved);
  }
  for (const Json& line : report["log"]) {
    EXPECT_EQ(line.get<std::string>().find("stays put"), std::string::npos) << line;
  }
}

}  // namespace
