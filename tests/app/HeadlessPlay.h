#pragma once
// Plays the real executable headless, by script, in a folder of the test's own, and hands
// back its report.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace rs::test {

class HeadlessPlay : public ::testing::Test {
 protected:
  HeadlessPlay() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    dir_ = std::filesystem::temp_directory_path() /
           ("rs_play_" + std::to_string(unit->random_seed()) + "_" +
            unit->current_test_info()->test_suite_name() + "_" +
            unit->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  ~HeadlessPlay() override { std::filesystem::remove_all(dir_); }

  // Runs `rotorstrike --headless` with these arguments and, when given, the input script;
  // the report, or a discarded value when the run failed.
  nlohmann::json play(const std::string& arguments, const std::string& input = {}) {
    std::string command = std::string(ROTORSTRIKE_EXE) + " --headless " + arguments;
    if (!input.empty()) {
      std::ofstream(dir_ / "in.json") << input;
      command += " --input " + (dir_ / "in.json").string();
    }
    command += " --report " + (dir_ / "report.json").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(dir_ / "report.json");
    return nlohmann::json::parse(in, nullptr, false);
  }

  std::filesystem::path dir_;
};

}  // namespace rs::test
