// Level 1 played by script through the real executable: the start pickup pays out, the gun
// takes the bunker and the patrol boat, and the two kills win the mission.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class Level1Run : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("rs_level1_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Json play(int frames, const std::string& input) {
    std::ofstream(dir_ / "in.json") << input;
    const std::string command = std::string(ROTORSTRIKE_EXE) +
                                " --headless --scene Level1 --seed 1 --heli 5 --frames " +
                                std::to_string(frames) + " --input " +
                                (dir_ / "in.json").string() + " --report " +
                                (dir_ / "report.json").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(dir_ / "report.json");
    return Json::parse(in, nullptr, false);
  }

  fs::path dir_;
};

// Fly in firing, bank left onto the bunker, then right onto the boat.
constexpr const char* kBunkerThenBoat = R"({"events": [
    {"at": 0.2, "type": "key_down", "key": "F"},
    {"at": 0.2, "type": "key_down", "key": "E"},
    {"at": 0.2, "type": "key_down", "key": "A"},
    {"at": 1.8, "type": "key_up", "key": "A"},
    {"at": 2.5, "type": "key_up", "key": "E"},
    {"at": 5.0, "type": "key_down", "key": "D"},
    {"at": 8.0, "type": "key_up", "key": "D"},
    {"at": 8.0, "type": "key_down", "key": "E"},
    {"at": 10.0, "type": "key_up", "key": "E"}]})";

TEST_F(Level1Run, DestroyingTheBunkerAndTheBoatWinsTheMission) {
  const Json halfway = play(420, kBunkerThenBoat);
  ASSERT_FALSE(halfway.is_discarded());
  EXPECT_EQ(halfway["mission"]["kills"]["Enemy_Kill_Count"], 1);
  EXPECT_EQ(halfway["mission"]["outcome"]["counter"], 0);

  const Json report = play(900, kBunkerThenBoat);
  ASSERT_FALSE(report.is_discarded());
  const Json& mission = report["mission"];
  EXPECT_EQ(mission["kills"], (Json{{"Enemy_Kill_Count", 2}, {"killscount", 2}}));
  EXPECT_EQ(mission["outcome"]["won"], true);
  EXPECT_EQ(mission["outcome"]["lost"], false);
  EXPECT_EQ(mission["outcome"]["counter"], 3);
  EXPECT_EQ(report["time_scale"], 1.0);  // the game runs on until the player presses the button
  // The level-start pickup on the way in paid its 50 dollars over the starting cash.
  EXPECT_EQ(report["prefs"]["Doller"], 30050);
  for (const Json& e : report["entities"]) {
    if (e["name"] == "Start Cash" && e["active"] == true) ADD_FAILURE() << "the pickup is still there";
  }
}

}  // namespace
