// The game laid out as `cmake --install` lays it out (bin/rotorstrike beside
// share/rotorstrike/content) reads its content from there, wherever the prefix is.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "TempContent.h"
#include "RunOutput.h"

namespace {

namespace fs = std::filesystem;
using rs::test::exitStatus;
using rs::test::slurp;

int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return exitStatus(status);
}

TEST(InstalledRun, TheGameReadsTheContentInstalledBesideItUnlessTheEnvironmentSaysOtherwise) {
  const fs::path prefix =
      fs::temp_directory_path() /
      ("rs_installed_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(prefix);
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share" / "rotorstrike");
  // A link to the same file shows as its own path to the running game; a copy where the
  // temp folder is on another disk.
  const fs::path exe = prefix / "bin" / "rotorstrike";
  std::error_code ec;
  fs::create_hard_link(ROTORSTRIKE_EXE, exe, ec);
  if (ec) fs::copy_file(ROTORSTRIKE_EXE, exe);
  // The installed copy differs from the build's in one broken level, so a run shows which
  // one it read.
  const fs::path installed = prefix / "share" / "rotorstrike" / "content";
  fs::copy(RS_CONTENT_DIR, installed, fs::copy_options::recursive);
  std::ofstream(installed / "levels" / "Level01.json", std::ios::trunc) << rs::test::kBrokenLevel;

  const fs::path errors = prefix / "errors.txt";
  const std::string args = " --headless --frames 5 --scene Level1 >/dev/null 2>" + errors.string();
  EXPECT_EQ(run("env -u ROTORSTRIKE_CONTENT " + exe.string() + args), 1);
  const std::string said = slurp(errors);
  EXPECT_NE(said.find("levels/Level01.json:4"), std::string::npos) << said;

  EXPECT_EQ(
      run("env ROTORSTRIKE_CONTENT=" + std::string(RS_CONTENT_DIR) + " " + exe.string() + args), 0)
      << slurp(errors);
  // Run from the build, with nothing installed beside it, the game reads the build's content.
  EXPECT_EQ(run("env -u ROTORSTRIKE_CONTENT " + std::string(ROTORSTRIKE_EXE) + args), 0)
      << slurp(errors);
  fs::remove_all(prefix);
}

}  // namespace
