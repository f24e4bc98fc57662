// Runs the real executable, as CI and bots do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

int run(const std::string& args) {
  const std::string command = std::string(ROTORSTRIKE_EXE) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("rs_headless_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    std::ofstream(dir_ / "in.json") << R"({"events": [
        {"at": 0.0, "type": "key_down", "key": "W"},
        {"at": 1.0, "type": "key_up", "key": "W"}]})";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(HeadlessRun, SameSeedAndInputGiveTheSameReport) {
  const std::string common = "--headless --scene demo --frames 90 --seed 3 --input " +
                             (dir_ / "in.json").string() + " --report ";
  ASSERT_EQ(run(common + (dir_ / "a.json").string()), 0);
  ASSERT_EQ(run(common + (dir_ / "b.json").string()), 0);
  const std::string a = slurp(dir_ / "a.json");
  EXPECT_EQ(a, slurp(dir_ / "b.json"));
  for (const char* key : {"\"frames\": 90", "\"game_time\"", "\"time_scale\"", "\"scene\": \"demo\"",
                          "\"entities\"", "\"euler\"", "\"log\"", "\"prefs\""}) {
    EXPECT_NE(a.find(key), std::string::npos) << key;
  }
  // Held W for one second at 5 units a second.
  EXPECT_NE(a.find("4.91667"), std::string::npos) << a;
}

TEST_F(HeadlessRun, BadArgumentsExitWithStatusTwo) {
  EXPECT_EQ(run("--frames"), 2);
  EXPECT_EQ(run("--wat"), 2);
  EXPECT_EQ(run("--headless --scene nowhere --frames 1"), 2);
  EXPECT_EQ(run("--headless --input " + (dir_ / "missing.json").string()), 2);
  EXPECT_EQ(run("--help"), 0);
}

TEST_F(HeadlessRun, SettingsSurviveIntoTheNextRunOnTheSameDataFolder) {
  const std::string data = " --data-dir " + (dir_ / "data").string();
  ASSERT_EQ(run("--headless --scene empty --frames 1 --scheme joystick" + data), 0);
  ASSERT_EQ(run("--headless --scene empty --frames 1 --report " + (dir_ / "r.json").string() + data),
            0);
  const auto report = nlohmann::json::parse(slurp(dir_ / "r.json"));
  EXPECT_EQ(report["prefs"]["controler"], 1) << report["prefs"].dump();
  // Without a data folder a headless run keeps nothing.
  ASSERT_EQ(run("--headless --scene empty --frames 1 --report " + (dir_ / "m.json").string()), 0);
  EXPECT_FALSE(nlohmann::json::parse(slurp(dir_ / "m.json"))["prefs"].contains("controler"));
}

// A scripted flight over the sea: the forward button held for two seconds of game time
// carries the helicopter its cruise speed times two along its nose, within the level's heights.
TEST_F(HeadlessRun, HoldingForwardForTwoSecondsFliesTwiceTheCruiseSpeed) {
  std::ofstream(dir_ / "fly.json") << R"({"events": [
      {"at": 1.0, "type": "key_down", "key": "e"},
      {"at": 3.0, "type": "key_up", "key": "e"}]})";
  ASSERT_EQ(run("--headless --scene Sea --heli 2 --frames 180 --input " +
                (dir_ / "fly.json").string() + " --report " + (dir_ / "fly.report").string()),
            0);
  const auto report = nlohmann::json::parse(slurp(dir_ / "fly.report"));
  const nlohmann::json* heli = nullptr;
  for (const auto& e : report["entities"]) {
    if (e["name"] == "Gazzel" && e["active"] == true) heli = &e;
  }
  ASSERT_NE(heli, nullptr) << "no flying Gazzel in the report";
  const double cruise = 28.0;  // the Gazzel's Helicopter_data speed
  const double startZ = -1150.0;  // the spawn point of the sea flight
  EXPECT_NEAR((*heli)["position"][2].get<double>() - startZ, cruise * 2.0, cruise * 0.05);
  EXPECT_NEAR((*heli)["position"][0].get<double>(), 0.0, 1e-3);
  const double y = (*heli)["position"][1].get<double>();
  EXPECT_GE(y, 20.0);
  EXPECT_LE(y, 60.0);
}

}  // namespace
