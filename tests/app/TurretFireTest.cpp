// Each kind of ground shooter, alone on the range, played through the real executable: its
// shots strike the hovering helicopter and cost the hull what it holds for the shot's tag.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TempContent.h"

namespace {

using Json = nlohmann::json;

// Hull points per hit, set apart so a hit counted under the wrong tag shows.
constexpr double kBullet = 3.0;  // "B"
constexpr double kShell = 7.0;   // "cm"; a big shell ("sb") costs twice

struct Case {
  const char* turret;
  double perHit;
};

// "GunNest.json" -> "GunNest".
std::string stem(const std::string& file) { return file.substr(0, file.find('.')); }

class TurretFire : public ::testing::TestWithParam<Case> {};

TEST_P(TurretFire, ShotsStrikeTheHoveringHelicopterForTheirTagsAmount) {
  const Case c = GetParam();
  rs::test::TempContent content("turret_fire_" + stem(c.turret));
  // The light helicopter with hull amounts of its own.
  std::string heli;
  {
    std::ifstream in(content.root() / "templates/helicopters/Gazzel.json");
    heli.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string hull = "\"HeleHitEffects\": {";
  const std::size_t at = heli.find(hull);
  ASSERT_NE(at, std::string::npos);
  heli.insert(at + hull.size(), "\"B_amount\": 3, \"C_amount\": 7, \"R_amount\": 11,");
  content.write("templates/helicopters/Gazzel.json", heli);
  // The range with nothing on it but the helicopter at its start and this one shooter 60
  // units ahead.
  content.write("levels/Range.json", std::string(R"({
    "map": "maps/Sea.json",
    "includes": ["common/LevelCommon.json", "common/Mission.json"],
    "entities": [
      {"template": "templates/MissionSettings.json", "components": {"Missiion_Setting": {"mission_counter": false, "killscount": 0}}},
      {"template": "templates/PlayerSpawner.json", "position": [0, 40, 170]},
      {"template": "templates/effects/Explosion.json", "position": [0, -400, 0]},
      {"template": "templates/enemies/)") + c.turret + R"(", "position": [0, 10, 230], "euler": [0, 180, 0]}
    ]})");

  const std::string dir = content.root().string();
  const std::string command = "ROTORSTRIKE_CONTENT=" + dir + " " + ROTORSTRIKE_EXE +
                              " --headless --scene Range --seed 1 --heli 2 --frames 900 --input " +
                              dir + "/in.json --report " + dir + "/report.json >/dev/null 2>&1";
  content.write("in.json", R"({"events": []})");
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(content.root() / "report.json");
  const Json report = Json::parse(in, nullptr, false);
  ASSERT_FALSE(report.is_discarded());

  const Json* hullPoints = nullptr;
  for (const Json& e : report["entities"]) {
    if (e["name"] == "Gazzel" && e.contains("health")) hullPoints = &e["health"];
  }
  ASSERT_NE(hullPoints, nullptr) << "the helicopter is still there";
  const double lost =
      (*hullPoints)["full"].get<double>() - (*hullPoints)["current"].get<double>();
  EXPECT_GE(lost, 2.0 * c.perHit) << c.turret << ": at least two hits in 15 s";
  const double hits = lost / c.perHit;
  EXPECT_NEAR(hits, std::round(hits), 1e-3) << c.turret << " lost " << lost;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TurretFire,
    ::testing::Values(Case{"GunNest.json", kBullet}, Case{"TwinTurret.json", kBullet},
                      Case{"Rifleman.json", kBullet}, Case{"FlakGun.json", kShell},
                      Case{"HomingTurret.json", kShell},
                      Case{"ArtilleryTurret.json", 2.0 * kShell}),
    [](const ::testing::TestParamInfo<Case>& param) { return stem(param.param.turret); });

}  // namespace
