// The range's enemy helicopters, played through the real executable: the parked gunship
// wakes when the player hovers near, lifts off and shoots him; left alone it stays parked
// while the transport flies its loop.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "HeadlessPlay.h"
#include "TempContent.h"

namespace {

using Json = nlohmann::json;

// The pointer aims into `report`, so it stays good only while that report is alive and unchanged.
// Inactive entities of the name are passed over, the first active one wins, and null means there
// is none.
const Json* activeEntity(const Json& report, const std::string& name) {
  for (const Json& e : report["entities"]) {
    if (e["name"] == name && e["active"] == true) return &e;
  }
  return nullptr;
}

TEST(RangeGunship, WakesForTheHoveringPlayerLiftsOffAndHitsHim) {
  rs::test::TempContent content("range_gunship");
  // The range's pad and gunship, with the player starting 45 units off its nose.
  content.write("levels/Range.json", R"({
    "map": "maps/Sea.json",
    "includes": ["common/LevelCommon.json", "common/Mission.json"],
    "entities": [
      {"template": "templates/MissionSettings.json", "components": {"Missiion_Setting": {"mission_counter": false, "killscount": 0}}},
      {"template": "templates/PlayerSpawner.json", "position": [215, 40, 200], "euler": [0, 90, 0]},
      {"template": "templates/effects/Explosion.json", "position": [0, -400, 0]},
      {"name": "Helipad", "tag": "G", "position": [260, 4.3, 200],
       "components": {"ModelRenderer": {"model": "Helipad"},
                      "BoxCollider": {"center": [0, -1, 0], "size": [18, 2, 18]}}},
      {"template": "templates/enemies/AttackHelicopter.json", "position": [260, 5.95, 200], "euler": [0, 270, 0]}
    ]})");
  // With no key pressed, the player stays a hovering target for the whole run.
  content.write("in.json", R"({"events": []})");
  const std::string dir = content.root().string();
  // The variable set in front of the command holds for this one run of the game and leaves the
  // test's own environment alone.
  const std::string command = "ROTORSTRIKE_CONTENT=" + dir + " " + ROTORSTRIKE_EXE +
                              " --headless --scene Range --seed 1 --heli 2 --frames 900 --input " +
                              dir + "/in.json --report " + dir + "/report.json >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // `std::system` gives back a wait status rather than the exit code, so it is unpacked first. A
  // failed run stops the test here, before it reads a report that may not exist.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(content.root() / "report.json");
  // With exceptions off, an empty, missing or malformed report parses to a discarded value, which
  // the next line catches.
  const Json report = Json::parse(in, nullptr, false);
  ASSERT_FALSE(report.is_discarded());

  const Json* gunship = activeEntity(report, "Attack Helicopter");
  ASSERT_NE(gunship, nullptr) << "the gunship is still flying";
  // Off the pad (top at 4.3) and up near the player's height, closer to him than it parked.
  EXPECT_GT((*gunship)["position"][1].get<double>(), 25.0);
  // The player starts at x 215 and the gunship at 260, so a smaller x means it has moved his way.
  EXPECT_LT((*gunship)["position"][0].get<double>(), 260.0);

  const Json* heli = nullptr;
  // `health` is looked for before it is read below, because indexing a const object by an absent
  // key is undefined.
  for (const Json& e : report["entities"]) {
    if (e["name"] == "Gazzel" && e["active"] == true && e.contains("health")) heli = &e;
  }
  ASSERT_NE(heli, nullptr);
  // Taken as a difference, so the bound holds whatever the full hull is: 100 full with 90 left
  // gives 10, which just passes.
  const double lost = (*heli)["health"]["full"].get<double>() -
                      (*heli)["health"]["current"].get<double>();
  EXPECT_GE(lost, 10.0) << "several tracer hits in 15 s";
}

class RangeHelicopters : public rs::test::HeadlessPlay {};

TEST_F(RangeHelicopters, GunshipStaysParkedWhileTheTransportFliesItsLoop) {
  const Json report = play("--scene Range --seed 1 --heli 5 --frames 600");
  ASSERT_FALSE(report.is_discarded());

  const Json* gunship = activeEntity(report, "Attack Helicopter");
  ASSERT_NE(gunship, nullptr);
  EXPECT_NEAR((*gunship)["position"][0].get<double>(), 260.0, 0.5);
  EXPECT_NEAR((*gunship)["position"][1].get<double>(), 5.9, 0.3);  // on its pad
  EXPECT_NEAR((*gunship)["position"][2].get<double>(), 200.0, 0.5);

  const Json* transport = activeEntity(report, "Transport Helicopter");
  ASSERT_NE(transport, nullptr);
  const Json& at = (*transport)["position"];
  // Only x and z count here: (245, 330) is exactly 30 away and would fail. The height has its own
  // bounds below.
  EXPECT_GT(std::hypot(at[0].get<double>() - 245.0, at[2].get<double>() - 300.0), 30.0);
  EXPECT_GT(at[1].get<double>(), 25.0);
  EXPECT_LT(at[1].get<double>(), 60.0);

  EXPECT_NE(activeEntity(report, "Scout Car"), nullptr);
  for (const Json& line : report["log"]) {
    EXPECT_EQ(line.get<std::string>().find("No waypoints"), std::string::npos) << line;
  }
}

}  // namespace
