// What the difficulty survey reads from a level: the shipped sea levels, whose counts their
// own notes give, and made-up escorts whose way is or is not clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Game.h"
#include "app/GameSession.h"
#include "app/TempContent.h"
#include "difficulty/Facts.h"
#include "difficulty/LevelSurvey.h"
#include "levels/EscortCheck.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"

namespace rs {
namespace {

LevelSurvey survey(const std::filesystem::path& content, const std::string& file, int level) {
  Registry registry;
  registerGame(registry);
  ContentLibrary library(registry, content);
  World world(registry);
  return surveyLevel(Facts::read(RS_DIFFICULTY_FACTS), library, world, file, level);
}

int kills(const LevelSurvey& s) {
  return static_cast<int>(
      std::count_if(s.units.begin(), s.units.end(), [](const Unit& u) { return u.countsKill; }));
}

int ofKind(const LevelSurvey& s, const std::string& kind) {
  return static_cast<int>(
      std::count_if(s.units.begin(), s.units.end(), [&](const Unit& u) { return u.kind == kind; }));
}

TEST(LevelSurvey, CountsTheSeaLevelsAsTheirNotesDo) {
  struct Case {
    const char* file;
    int level, killTarget, placedKills, waveCopies, nests;
  };
  // Kill targets placed, and the jeeps and tanks the quay's wave spawner sends on top.
  const Case cases[] = {
      {"levels/Level01.json", 1, 3, 4, 0, 2},
      {"levels/Level02.json", 2, 4, 8, 2, 2},
      {"levels/Level03.json", 3, 5, 11, 4, 2},
  };
  for (const Case& c : cases) {
    const LevelSurvey s = survey(RS_DIFFICULTY_CONTENT_DIR, c.file, c.level);
    EXPECT_TRUE(s.problems.empty()) << c.file << ": " << s.problems.front();
    EXPECT_EQ(s.map, "Sea") << c.file;
    EXPECT_EQ(s.mission, MissionKind::Kill) << c.file;
    EXPECT_EQ(s.killTarget, c.killTarget) << c.file;
    EXPECT_EQ(kills(s), c.placedKills + c.waveCopies) << c.file;
    EXPECT_EQ(ofKind(s, "wave"), c.waveCopies) << c.file;
    EXPECT_EQ(ofKind(s, "nest"), c.nests) << c.file;
    // The start pickup and the supply crate; the palm is no enemy.
    EXPECT_EQ(s.pickups, 2) << c.file;
    EXPECT_EQ(ofKind(s, "palm tree"), 0) << c.file;
    EXPECT_EQ(s.bonusAmount, 1000.0) << c.file;
  }
  // Level 1's two nests: a round every 2.5 s within 110 units.
  const LevelSurvey one = survey(RS_DIFFICULTY_CONTENT_DIR, "levels/Level01.json", 1);
  ASSERT_EQ(one.shooters.size(), 2u);
  for (const Shooter& s : one.shooters) {
    EXPECT_EQ(s.className, "turttle");
    EXPECT_NEAR(s.reach, 110.0, 1e-3);
    EXPECT_FLOAT_EQ(static_cast<float>(s.interval), 2.5f);
    EXPECT_EQ(s.projectileTag, "B");
  }
  // The route: the start, then the three cheapest kills nearest first.
  const std::vector<Vec3> route = playerRoute(one);
  ASSERT_EQ(route.size(), 4u);
  EXPECT_FLOAT_EQ(route.front().z, 170.0f);
}

// A transport to see from the start to a box 60 wide round (0, 400); `extra` adds entities.
std::string escortLevel(const std::string& lastPoint, const std::string& extra) {
  return R"({
  "map": "maps/Sea.json",
  "includes": ["common/LevelCommon.json", "common/Mission.json"],
  "entities": [
    {"template": "templates/MissionSettings.json", "position": [0, 60, 400],
     "components": {"Missiion_Setting": {"mission_counter": false, "isothergameplayer": true,
                                         "OtherGameplayer": "Convoy"},
                    "BoxCollider": {"isTrigger": true, "size": [60, 60, 60]}}},
    {"template": "templates/PlayerSpawner.json", "position": [0, 60, 0]},
    {"template": "templates/enemies/TransportHelicopter.json", "name": "Convoy", "position": [0, 60, 50],
     "components": {"heliai": {"waypoints": ["Way 1", "Way 2"]}}},
    {"name": "Way 1", "position": [0, 60, 200]},
    {"name": "Way 2", "position": )" + lastPoint + R"(})" + extra + R"(
  ]
})";
}

TEST(EscortCheck, AWayIntoTheAreaWithNothingAcrossItPassesAndAnyOtherIsNamed) {
  struct Case {
    const char* name;
    std::string lastPoint, extra;
    std::string problem;  // "" when the escort can arrive
  };
  const Case cases[] = {
      {"clear", "[0, 60, 395]", "", ""},
      {"short", "[0, 60, 300]", "", "the escort's way ends outside the mission area"},
      {"walled", "[0, 60, 395]",
       R"(, {"name": "Wall", "position": [0, 60, 300], "components": {"BoxCollider": {"size": [80, 80, 4]}}})",
       "leg 2 of the escort's way is blocked by 'Wall'"},
  };
  for (const Case& c : cases) {
    test::TempContent content(std::string("escort_") + c.name);
    content.write("levels/Level04.json", escortLevel(c.lastPoint, c.extra));
    const LevelSurvey s = survey(content.root(), "levels/Level04.json", 4);
    ASSERT_EQ(s.mission, MissionKind::Escort) << c.name;
    ASSERT_EQ(s.escortRoute.size(), 4u) << c.name;  // the unit, its two points, the area

    SessionSetup setup;
    setup.headless = true;
    setup.contentDir = content.root();
    setup.heli = 5;
    GameSession session(setup);
    ASSERT_TRUE(session.start("Level4").ok()) << c.name;
    session.frame().run(1.0 / 60.0);
    const std::vector<std::string> problems = escortProblems(session, s);
    if (c.problem.empty()) {
      EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.name;
      EXPECT_EQ(problems.front(), c.problem) << c.name;
    }
  }
}

}  // namespace
}  // namespace rs
