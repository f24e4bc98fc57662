// Recording a fight with --record and playing it again with --input, on the real executable.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Version.h"
#include "RunOutput.h"

namespace {

namespace fs = std::filesystem;
using rs::test::exitStatus;
using rs::test::slurp;

// The tests share one recorded fight: SetUpTestSuite fills dir_ and status_ before the first of
// them, and those that use fight.json assert status_ first, so a failed recording shows up as that
// and not as a puzzling mismatch. The bot test makes its own recording and does without it.
class ReplayRun : public ::testing::Test {
 protected:
  // Level 1 won by the play-through script, recorded once for every test.
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() /
           ("rs_replay_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir_);
    const std::string script = std::string(RS_SOURCE_DIR) + "/docs/play/Level01.input.json";
    // 700 frames of a thirtieth of a second give about 23 seconds of game time. The same run
    // writes both the recording and the report that later replays are held against.
    status_ = run("--scene Level1 --heli 2 --dt 0.033333333333333333 --frames 700 --input " +
                  script + " --record " + path("fight.json") + " --report " + path("fought.json"));
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static std::string path(const char* name) { return (dir_ / name).string(); }

  // Runs the game headless; what it printed on stderr goes to `errors`.
  static int run(const std::string& args, std::string* errors = nullptr) {
    // Each run overwrites this one file, so the text has to be read before the next run starts.
    const fs::path err = dir_ / "stderr.txt";
    // ALSOFT_DRIVERS=null selects OpenAL Soft's silent output, so the run needs no sound device.
    const std::string command = "ALSOFT_DRIVERS=null " + std::string(ROTORSTRIKE_EXE) +
                                " --headless " + args + " >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    if (errors) *errors = slurp(err);
    return exitStatus(status);
  }

  // With exceptions turned off, a missing or malformed report comes back as a discarded value,
  // which callers test for with is_discarded() or contains().
  static nlohmann::json report(const char* name) {
    return nlohmann::json::parse(slurp(dir_ / name), nullptr, false);
  }

  static inline fs::path dir_;
  // Stays -1 until the recording run has ended, a value no normal exit can give.
  static inline int status_ = -1;
};

TEST_F(ReplayRun, TheRecordedFightReplaysToTheSameReportAndRecordsTheSameFile) {
  ASSERT_EQ(status_, 0);
  const nlohmann::json fought = report("fought.json");
  ASSERT_FALSE(fought.is_discarded());
  // The fight really happened: the guns and rockets destroyed all three targets.
  EXPECT_EQ(fought["mission"]["state"], "complete");
  EXPECT_EQ(fought["mission"]["kills"]["Enemy_Kill_Count"], 3);

  // Scene, helicopter, frame time and length all come from the recording.
  ASSERT_EQ(run("--input " + path("fight.json") + " --record " + path("again.json") +
                " --report " + path("replayed.json")),
            0);
  // Whole files are compared as text, so number formatting and member order count too. A full
  // replay may therefore add nothing of its own to the report, such as the name of the file it was
  // read from.
  EXPECT_EQ(slurp(dir_ / "replayed.json"), slurp(dir_ / "fought.json"));
  EXPECT_EQ(slurp(dir_ / "again.json"), slurp(dir_ / "fight.json"));
}

// The bot's run carries its upgrades and its record of the missions into the replay, where
// the bot only watches: the presses are the recording's.
TEST_F(ReplayRun, ABotRunWithUpgradesReplaysToTheSameReport) {
  // 9000 frames at a thirtieth of a second allow the bot 300 seconds for its single mission.
  ASSERT_EQ(run("--scene Level8 --heli 5 --upgrades MG1,R1 --bot --bot-missions 1 --seed 3 "
                "--dt 0.033333333333333333 --frames 9000 --record " + path("bot.json") +
                " --report " + path("bot-played.json")),
            0);
  const nlohmann::json played = report("bot-played.json");
  ASSERT_FALSE(played.is_discarded());
  // Without a win the comparison below could pass on a run in which little happened.
  EXPECT_EQ(played["bot"]["levels"][0]["outcome"], "won");
  // Scene, helicopter, upgrades and the bot are left to the recording. The seed is given again and
  // has to agree with the recorded one, since a differing seed is refused, as is --bot.
  ASSERT_EQ(run("--input " + path("bot.json") + " --seed 3 --report " + path("bot-replayed.json")),
            0);
  EXPECT_EQ(slurp(dir_ / "bot-replayed.json"), slurp(dir_ / "bot-played.json"));
}

TEST_F(ReplayRun, ARecordingOfAnotherRunIsRefusedSayingWhatDiffers) {
  ASSERT_EQ(status_, 0);
  std::string old = slurp(dir_ / "fight.json");
  const std::string version = std::string("\"") + rs::kGameVersion + "\"";
  // The quotes are part of the search, so only the complete version string matches. If it were
  // absent, replace would throw on npos and fail the test.
  old.replace(old.find(version), version.size(), "\"0.9.1\"");
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // run reads it.
  std::ofstream(dir_ / "old.json") << old;

  struct Case {
    std::string args;
    // Pieces that must each occur somewhere in the error output; their order and the wording
    // around them are left free.
    std::vector<std::string> mentions;
  };
  // Most cases add one option that contradicts the recording, and the message must name both
  // values. The fight was recorded without --seed or --upgrades, so its side reads as the
  // defaults, "--seed 1" and "--upgrades none".
  const Case cases[] = {
      {"--input " + path("old.json"), {"old.json", "version 0.9.1", rs::kGameVersion}},
      {"--input " + path("fight.json") + " --seed 2", {"fight.json", "--seed 1", "--seed 2"}},
      {"--input " + path("fight.json") + " --scene Level2",
       {"fight.json", "--scene Level1", "--scene Level2"}},
      {"--input " + path("fight.json") + " --heli 3", {"--heli 2", "--heli 3"}},
      {"--input " + path("fight.json") + " --upgrades MG1", {"--upgrades none", "--upgrades MG1"}},
      {"--input " + path("fight.json") + " --bot", {"fight.json", "--bot"}},
  };
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_EQ(run(c.args + " --report " + path("refused.json"), &errors), 2) << c.args;
    for (const std::string& m : c.mentions) {
      EXPECT_NE(errors.find(m), std::string::npos) << c.args << ": " << errors;
    }
  }
}

TEST_F(ReplayRun, ACutRecordingPlaysItsCompleteEventsAndReportsWhereItEnded) {
  ASSERT_EQ(status_, 0);
  const std::string full = slurp(dir_ / "fight.json");
  // Entry 0 closes the header, so for n from 1 up to the number of events, entry n closes the line
  // of the nth event.
  std::vector<std::size_t> lineEnds;  // just past each newline
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '\n') lineEnds.push_back(i + 1);
  }
  // Keeps the fixed cuts below, at entries 11 and 12, well inside the events.
  ASSERT_GT(lineEnds.size(), 20u);
  const std::size_t events = lineEnds.size() - 3;  // header, "end", "]}"
  // The time of the event on the line that ends at lineEnds[n].
  auto timeOfLine = [&](std::size_t n) {
    const std::size_t start = lineEnds[n - 1];
    // The number has to begin seven characters into the line, the length of {"at": with its space.
    // stod stops at the first character that cannot belong to it, so the 25 characters only need
    // to be enough.
    return std::stod(full.substr(start + 7, 25));
  };

  struct Cut {
    const char* where;
    std::size_t bytes;
    std::size_t events;
  };
  // Cutting 20 bytes past entry 11 keeps the header, 11 whole events and a piece of the twelfth,
  // which must not count. Cutting at entry 12 keeps exactly 12. The last cut drops only the
  // closing line, so all events remain.
  const Cut cuts[] = {
      {"mid-line", lineEnds[11] + 20, 11},
      {"after a complete line", lineEnds[12], 12},
      {"without the closing ]}", lineEnds[lineEnds.size() - 2], events},
  };
  for (const Cut& cut : cuts) {
    std::ofstream(dir_ / "cut.json", std::ios::binary) << full.substr(0, cut.bytes);
    ASSERT_EQ(run("--input " + path("cut.json") + " --report " + path("cut_report.json")), 0)
        << cut.where;
    const nlohmann::json r = report("cut_report.json");
    ASSERT_TRUE(r.contains("replay")) << cut.where;
    EXPECT_EQ(r["replay"]["file"], path("cut.json"));
    EXPECT_EQ(r["replay"]["events"], cut.events) << cut.where;
    EXPECT_EQ(r["replay"]["truncated"], true);
    const double endedAt = r["replay"]["ended_at"];
    EXPECT_DOUBLE_EQ(endedAt, timeOfLine(cut.events)) << cut.where;
    // The replay stops where the recording does.
    EXPECT_NEAR(r["game_time"].get<double>(), endedAt, 0.04) << cut.where;
    int cutLines = 0;
    for (const auto& line : r["log"]) {
      const std::string text = line.get<std::string>();
      // Adds 1 for a matching line, so the check below also catches a notice logged twice.
      cutLines += text.find("cut.json was cut short at line") != std::string::npos;
    }
    EXPECT_EQ(cutLines, 1) << cut.where;
  }
}

TEST_F(ReplayRun, VersionPrintsTheVersionRecordingsCarry) {
  const std::string command = std::string(ROTORSTRIKE_EXE) + " --version";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[128] = {};
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  // pclose returns a wait status, which is 0 only after a normal exit with code 0.
  EXPECT_EQ(pclose(out), 0);
  EXPECT_EQ(std::string(line), std::string("rotorstrike ") + rs::kGameVersion + "\n");
  ASSERT_EQ(status_, 0);
  // rfind with position 0 can match only at the very start, so this demands that the recording
  // opens with its version.
  EXPECT_EQ(slurp(dir_ / "fight.json").rfind(std::string("{\"version\": \"") + rs::kGameVersion + "\"", 0), 0u);
}

}  // namespace
