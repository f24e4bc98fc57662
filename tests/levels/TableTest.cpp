// The difficulty table over the real content: the README's copy is the content's, the levels
// get harder steadily and each can be won with the helicopter the player can have by then.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "difficulty/DifficultyTable.h"
#include "difficulty/Facts.h"
#include "difficulty/Fleet.h"
#include "difficulty/LevelSurvey.h"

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

// The model on a made-up level: a straight run north past two guns far apart, the first of
// them on the first kill's placement.
struct ModelFixture {
  Facts facts;
  LevelSurvey survey;
  Helicopter heli;

  ModelFixture() {
    facts.accuracy["B"] = 0.5;
    survey.mission = MissionKind::Kill;
    survey.killTarget = 2;
    survey.start = Vec3{0, 40, 0};
    survey.units.push_back(unit(0, 100, 30.0));   // placement 0, met first
    survey.units.push_back(unit(1, 400, 40.0));   // placement 1
    // 10 hull points every 2 s from each gun, within 80 of it.
    survey.shooters.push_back(gun(0, 100));
    survey.shooters.push_back(gun(1, 400));
    heli.hull = 100;
    heli.hullHits["B"] = 10;
    heli.weapons.push_back({"A", "gun", 10, 0.1, 0});  // 10 shots a second
    heli.missileTag = "C";
  }
  static Unit unit(int owner, double z, double health) {
    Unit u;
    u.owner = owner;
    u.position = Vec3{0, 0, static_cast<float>(z)};
    u.health = health;
    u.hits["A"] = 1;
    u.hits["C"] = 25;
    return u;
  }
  static Shooter gun(int owner, double z) {
    Shooter s;
    s.owner = owner;
    s.position = Vec3{20, 0, static_cast<float>(z)};
    s.reach = 80;
    s.interval = 2;
    s.projectileTag = "B";
    return s;
  }
};

TEST(DifficultyModel, CountsTheWorstPointsLandedFireNotEveryGunAtOnce) {
  ModelFixture f;
  std::vector<std::string> threats;
  // One gun at a time reaches the run, half its shots landing: 10 / 2 x 0.5.
  EXPECT_DOUBLE_EQ(routeDps(f.facts, f.survey, f.heli, threats), 2.5);
  EXPECT_EQ(threats.size(), 1u);
  // Side by side they reach the same point; once the first placement is down its gun is quiet.
  f.survey.shooters[1].position = Vec3{-20, 0, 120};
  EXPECT_DOUBLE_EQ(routeDps(f.facts, f.survey, f.heli, threats), 5.0);
  f.survey.shooters[1].owner = 0;
  f.survey.shooters[1].position = Vec3{-20, 0, 400};
  EXPECT_DOUBLE_EQ(routeDps(f.facts, f.survey, f.heli, threats), 2.5);
  // A tag with no measured share lands every shot.
  f.facts.accuracy.clear();
  EXPECT_DOUBLE_EQ(routeDps(f.facts, f.survey, f.heli, threats), 5.0);
}

TEST(DifficultyModel, SpendsTheMissilesOnTheToughestKillsFirst) {
  ModelFixture f;
  double health = 0.0;
  EXPECT_DOUBLE_EQ(workSeconds(f.survey, f.heli, health), 7.0);  // 70 points at 10 a second
  EXPECT_DOUBLE_EQ(health, 70.0);
  f.heli.missiles = 1;  // takes 25 off the 40-point kill
  EXPECT_DOUBLE_EQ(workSeconds(f.survey, f.heli, health), 4.5);
  f.heli.missiles = 5;  // two each and more than enough: nothing left for the gun
  EXPECT_DOUBLE_EQ(workSeconds(f.survey, f.heli, health), 0.0);
  f.heli.weapons.clear();
  f.heli.missiles = 0;
  EXPECT_TRUE(std::isinf(workSeconds(f.survey, f.heli, health)));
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
