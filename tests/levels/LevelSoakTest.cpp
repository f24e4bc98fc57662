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
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ContentLibrary.h"
#include "app/Game.h"
#include "platform/core/Registry.h"
#include "mission/Missiion_Setting.h"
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
  ASSERT_GE(survey.escortRoute.size(), 2u) << file << ": the escort has no way";

  GameSession session(levelSetup());
  ASSERT_TRUE(session.start("Level" + std::to_string(gLevel)).ok());
  session.frame().run(kDt);
  Missiion_Setting* settings = session.world().findObjectOfType<Missiion_Setting>();
  ASSERT_NE(settings, nullptr);
  const BoxCollider* area = nullptr;
  for (const auto& c : settings->entity().components()) {
    if (auto* box = dynamic_cast<const BoxCollider*>(c.get()); box && box->isTrigger) area = box;
  }
  ASSERT_NE(area, nullptr) << file << ": no mission area";
  // The way's own last point (the survey adds the area's centre after it).
  const Vec3 last = survey.escortRoute[survey.escortRoute.size() - 2];
  const Transform& t = settings->entity().transform();
  const Vec3 local = t.inverseTransformPoint(last) - area->center;
  const Vec3 half = area->size * 0.5f;
  EXPECT_TRUE(std::abs(local.x) <= half.x && std::abs(local.z) <= half.z)
      << file << ": the escort's way ends outside the mission area";

  PhysicsWorld* physics = session.world().services().physics;
  ASSERT_NE(physics, nullptr);
  Entity* escorted = settings->OtherGameplayer.get();
  const Rigidbody* own = escorted ? escorted->getComponent<Rigidbody>() : nullptr;
  const Vec3 lift(0.0f, 1.5f, 0.0f);
  for (std::size_t i = 0; i + 2 < survey.escortRoute.size(); ++i) {
    const Vec3 from = survey.escortRoute[i] + lift, to = survey.escortRoute[i + 1] + lift;
    const Vec3 leg = to - from;
    const float length = glm::length(leg);
    if (length <= 0.0f) continue;
    const auto hit = physics->raycastSolid(from, leg / length, length, kAllLayers, own);
    // The ground itself is the way's floor, not an obstacle.
    if (hit && hit->entity && !hit->entity->compareTag("G") && !hit->entity->compareTag("W")) {
      ADD_FAILURE() << file << ": leg " << i << " of the escort's way is blocked by '"
                    << hit->entity->name() << "'";
    }
  }
}

}  // namespace
}  // namespace rs

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) rs::gLevel = std::atoi(argv[1]);
  return RUN_ALL_TESTS();
}
