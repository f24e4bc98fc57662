// Each level as the game loads it, played for ten minutes with the START button pressed at
// half a second: it must load without a content error, log no fault and not crash. One
// program per level (the level number is the first argument) so ctest runs them side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "difficulty/DifficultyTable.h"
#include "difficulty/Facts.h"
#include "difficulty/LevelSurvey.h"
#include "app/Game.h"
#include "levels/EscortCheck.h"
#include "platform/core/Registry.h"
#include "platform/scene/ContentLibrary.h"
#include "levels/ErrorLines.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/scene/ContentSceneManager.h"

namespace rs {
namespace {

int gLevel = 1;
constexpr double kDt = 1.0 / 60.0;
constexpr int kFrames = 36000;  // ten minutes

SessionSetup levelSetup() {
  SessionSetup setup;
  setup.headless = true;
  setup.contentDir = defaultContentDir();
  setup.heli = 5;
  return setup;
}

InputScript pressStart() {
  std::string error;
  auto script = InputScript::parse(
      R"([{"at": 0.5, "type": "key_down", "key": "return"},
          {"at": 0.6, "type": "key_up", "key": "return"}])",
      "start.json", error);
  EXPECT_TRUE(script) << error;
  return script ? *script : InputScript();
}

TEST(LevelSoak, LoadsAndRunsTenMinutesWithoutAFault) {
  GameSession session(levelSetup());
  session.play(pressStart());
  const std::string scene = "Level" + std::to_string(gLevel);
  const StartResult started = session.start(scene);
  ASSERT_TRUE(started.ok()) << started.error;
  ASSERT_EQ(session.sceneName(), scene);

  std::vector<std::string> errors;
  std::size_t seen = 0;
  auto collect = [&] {
    const auto& lines = session.world().log().lines();
    for (; seen < lines.size(); ++seen) {
      if (levels::isErrorLine(lines[seen])) errors.push_back(lines[seen]);
    }
  };
  for (int frame = 0; frame < kFrames && errors.size() < 20; ++frame) {
    session.frame().run(kDt);
    collect();
    // Kept short so a long run never fills the log past what it keeps.
    if (seen > 1000) {
      session.world().log().clear();
      seen = 0;
    }
    if (frame == 0) {
      // The load itself: no content problem on the way in.
      ASSERT_TRUE(session.failedLoads().empty()) << session.failedLoads().front().text();
    }
  }
  EXPECT_TRUE(session.failedLoads().empty());
  for (const std::string& e : errors) ADD_FAILURE() << scene << ": " << e;
}

// The mission can be won at all: a kill mission holds the kills it asks for; an escort's way
// ends inside the mission area and nothing solid stands across a leg of it.
TEST(LevelSoak, CanBeCompletedInPrinciple) {
  const Facts facts = Facts::read(RS_DIFFICULTY_FACTS);
  const std::string file = "levels/Level" + std::string(gLevel < 10 ? "0" : "") +
                           std::to_string(gLevel) + ".json";
  LevelSurvey survey;
  {
    Registry registry;
    registerGame(registry);
    ContentLibrary library(registry, defaultContentDir());
    World world(registry);
    survey = surveyLevel(facts, library, world, file, gLevel);
  }
  int kills = 0;
  for (const Unit& u : survey.units) kills += u.countsKill ? 1 : 0;
  if (survey.mission == MissionKind::Kill) {
    EXPECT_LE(survey.killTarget, kills) << file << ": asks for more kills than it holds";
  }
  if (survey.mission != MissionKind::Escort) return;

  GameSession session(levelSetup());
  ASSERT_TRUE(session.start("Level" + std::to_string(gLevel)).ok());
  session.frame().run(kDt);
  for (const std::string& p : escortProblems(session, survey)) ADD_FAILURE() << file << ": " << p;
}

}  // namespace
}  // namespace rs

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) rs::gLevel = std::atoi(argv[1]);
  return RUN_ALL_TESTS();
}
