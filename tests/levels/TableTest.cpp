// The difficulty table over the real content: the README's copy is the content's, the levels
// get harder steadily and each can be won with the helicopter the player can have by then.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "difficulty/DifficultyTable.h"

namespace rs {
namespace {

const DifficultyReport& report() {
  static const DifficultyReport r = buildDifficulty(RS_DIFFICULTY_CONTENT_DIR, RS_DIFFICULTY_FACTS);
  return r;
}

TEST(DifficultyTable, TheReadmeHoldsTheContentsTable) {
  const std::string command = std::string(DIFFICULTY_EXE) + " --check " +
                              RS_DIFFICULTY_CONTENT_DIR + "/README.md";
  EXPECT_EQ(std::system(command.c_str()), 0)
      << "regenerate it: difficulty --write content/README.md";
}

TEST(DifficultyTable, HasEveryLevel) {
  ASSERT_EQ(report().rows.size(), 30u);
  for (std::size_t i = 0; i < report().rows.size(); ++i) EXPECT_EQ(report().rows[i].level, int(i) + 1);
}

TEST(DifficultyCurve, RisesSteadilyAndEveryLevelCanBeWon) {
  const std::vector<std::string> problems = curveProblems(report().rows);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// The rules themselves, on rows made up for the purpose.
TEST(DifficultyCurve, NamesTheLevelAndTheRuleItBreaks) {
  auto row = [](int level, double work, double dps, double hull) {
    DifficultyRow r;
    r.level = level;
    r.mission = "kill";
    r.killTarget = 1;
    r.killsHeld = 1;
    r.helicopter = "Gazzel";
    r.workSeconds = work;
    r.dps = dps;
    r.hullSeconds = hull;
    return r;
  };
  struct Case {
    std::vector<DifficultyRow> rows;
    std::string expected;  // "" for a sound curve
  };
  const std::vector<Case> cases{
      {{row(1, 10, 2, 100), row(2, 12, 2, 100)}, ""},
      {{row(1, 10, 2, 100), row(2, 20, 2, 100)}, "level 2: a spike"},
      {{row(1, 10, 2, 100), row(2, 5, 2, 100)}, "level 2: a drop"},
      {{row(1, 10, 2, 12)}, "level 1: not winnable"},
      {{row(1, 10, 0, std::numeric_limits<double>::infinity())}, ""},
  };
  for (const Case& c : cases) {
    const auto problems = curveProblems(c.rows);
    if (c.expected.empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.expected;
      EXPECT_EQ(problems.front().rfind(c.expected, 0), 0u) << problems.front();
    }
  }
  DifficultyRow greedy = row(1, 10, 1, 100);
  greedy.killTarget = 5;
  EXPECT_EQ(curveProblems({greedy}).front(), "level 1: needs 5 kills but holds 1");
}

TEST(DifficultyTable, ReplacesOnlyWhatLiesBetweenTheMarkers) {
  const std::string doc = std::string("intro\n") + kTableBegin + "\nold\n" + kTableEnd + "\nend\n";
  std::string out, error;
  ASSERT_TRUE(replaceTable(doc, "| new |\n", out, error)) << error;
  EXPECT_EQ(out, std::string("intro\n") + kTableBegin + "\n| new |\n" + kTableEnd + "\nend\n");
  EXPECT_FALSE(replaceTable("no markers", "| x |\n", out, error));
  EXPECT_NE(error.find("difficulty:begin"), std::string::npos);
}

}  // namespace
}  // namespace rs
