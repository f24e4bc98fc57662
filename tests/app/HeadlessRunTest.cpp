// Runs the real executable, as CI and bots do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TempContent.h"
#include "RunOutput.h"

namespace {

namespace fs = std::filesystem;
using rs::test::exitStatus;
using rs::test::slurp;

// Runs the game; what it printed on stderr goes to `errors` when given.
int run(const std::string& args, const fs::path& errors = "/dev/null",
        const std::string& environment = "") {
  const std::string command = environment + " " + std::string(ROTORSTRIKE_EXE) + " " + args +
                              " >/dev/null 2>" + errors.string();
  const int status = std::system(command.c_str());
  return exitStatus(status);
}

// The report's active helicopter of that name; null when there is none.
const nlohmann::json* flying(const nlohmann::json& report, const char* name) {
  for (const auto& e : report["entities"]) {
    if (e["name"] == name && e["active"] == true) return &e;
  }
  return nullptr;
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
    // The mission panel (opened by call: a fresh store keeps MISSIONS locked until the
    // workshop has been seen), then RETURN on PLAY starts the first level.
    std::ofstream(dir_ / "play.json") << R"([
        {"at": 0.05, "type": "call", "entity": "Menu Manager", "component": "UIMNger",
         "operation": "MessionButton"},
        {"at": 0.1, "type": "key_down", "key": "Return"},
        {"at": 0.2, "type": "key_up", "key": "Return"}])";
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
  std::ofstream(dir_ / "tilt.json") << R"([{"at": 0, "type": "accelerometer", "value": [0, 1e30, -1]}])";
  EXPECT_EQ(run("--headless --input " + (dir_ / "tilt.json").string(), dir_ / "err.txt"), 2);
  EXPECT_NE(slurp(dir_ / "err.txt").find("tilt.json: event 1 \"value\"[1]"), std::string::npos)
      << slurp(dir_ / "err.txt");
}

// From the main menu through the loading scene into the first level: the frames a load takes
// depend only on the content, so the same seed and input give the same bytes every time.
TEST_F(HeadlessRun, LoadingALevelFromTheMenuGivesTheSameReportEveryTime) {
  const std::string common =
      "--headless --frames 40 --seed 5 --input " + (dir_ / "play.json").string() + " --report ";
  std::string first;
  for (const char* name : {"1.json", "2.json", "3.json"}) {
    ASSERT_EQ(run(common + (dir_ / name).string()), 0);
    const std::string report = slurp(dir_ / name);
    if (first.empty()) {
      first = report;
      const auto parsed = nlohmann::json::parse(report);
      EXPECT_EQ(parsed["scene"], "Level1");
      // A fresh kill mission: nothing earned or spent, no kills of the three it needs.
      EXPECT_EQ(parsed["mission"]["tally"],
                (nlohmann::json{{"Distruction_bonus", 0}, {"Ammo_Cast", 0}, {"levelbouns", 0},
                                {"Total", 0}}));
      EXPECT_EQ(parsed["mission"]["state"], "running");
      EXPECT_EQ(parsed["mission"]["kills"],
                (nlohmann::json{{"Enemy_Kill_Count", 0}, {"killscount", 3}}));
    } else {
      EXPECT_EQ(report, first) << name;
    }
  }
}

// A level file that cannot be read fails the run, whether asked for at the start or reached
// from the menu, and says where the file is broken.
TEST_F(HeadlessRun, ALevelThatCannotBeReadFailsTheRunNamingFileAndLine) {
  const rs::test::TempContent content("headless_broken");
  content.write("levels/Level01.json", rs::test::kBrokenLevel);
  const std::string environment = "ROTORSTRIKE_CONTENT=" + content.root().string();
  for (const std::string& how :
       {std::string("--scene Level1"), "--input " + (dir_ / "play.json").string()}) {
    SCOPED_TRACE(how);
    const fs::path errors = dir_ / "errors.txt";
    EXPECT_EQ(run("--headless --frames 60 " + how, errors, environment), 1);
    const std::string said = slurp(errors);
    EXPECT_NE(said.find("cannot load scene 'Level1'"), std::string::npos) << said;
    EXPECT_NE(said.find("levels/Level01.json:"), std::string::npos) << said;
  }
  // The rest of that content still runs.
  EXPECT_EQ(run("--headless --frames 5 --scene Sea", "/dev/null", environment), 0);
}

// Keys that tilt the phone tilt it headless too, as far as the player's setting says.
TEST_F(HeadlessRun, ScriptedTiltKeysPitchTheHelicopterAsFarAsTheSettingSays) {
  std::ofstream(dir_ / "w.json") << R"([{"at": 0.5, "type": "key_down", "key": "W"}])";
  auto pitch = [&](const std::string& extra) {
    const fs::path report = dir_ / "tilt.report";
    EXPECT_EQ(run("--headless --scene Sea --heli 5 --frames 120 --input " +
                  (dir_ / "w.json").string() + " --report " + report.string() + extra),
              0);
    const auto parsed = nlohmann::json::parse(slurp(report));
    const nlohmann::json* heli = flying(parsed, "Cobra");
    return heli ? (*heli)["euler"][0].get<double>() : 0.0;
  };
  const double normal = pitch("");
  EXPECT_GT(normal, 5.0);  // nose down
  EXPECT_GT(pitch(" --tilt-sensitivity 2"), normal * 1.3);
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
  const nlohmann::json* heli = flying(report, "Gazzel");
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
