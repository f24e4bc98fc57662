// The range's vehicles and patrols, run through the real executable: every one of them gets
// going on its own from where the range places it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

TEST(RangeVehicles, EveryUnitSetsOffAlongItsLoopOrRoute) {
  const fs::path dir = fs::temp_directory_path() /
                       ("rs_range_vehicles_" +
                        std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  const std::string command = std::string(ROTORSTRIKE_EXE) +
                              " --headless --scene Range --seed 1 --heli 5 --frames 720 --report " +
                              (dir / "report.json").string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(dir / "report.json");
  const Json report = Json::parse(in, nullptr, false);
  fs::remove_all(dir);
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
