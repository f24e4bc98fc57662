// The launchers' templates on a bare range, played in a headless game: each player rack's
// missiles strike a launcher post for what its health holds per warhead, and the enemy
// missile post's missiles find the hovering helicopter and cost its hull a rocket's worth.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/TempContent.h"
#include "economy/Dbonus_Acast.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "player/HeleHitEffects.h"
#include "weapons/launchers/HeliMessile.h"
#include "weapons/launchers/Messail.h"
#include "weapons/launchers/MissileCS.h"
#include "weapons/launchers/Multi_M_S.h"
#include "weapons/launchers/Multimissile.h"
#include "weapons/targets/Enemy_Effects.h"

namespace rs {
namespace {

class LaunchersRange : public ::testing::Test {
 protected:
  ~LaunchersRange() override {
    session.reset();
    Dbonus_Acast::resetHandOver();
    HeliMessile::instance = nullptr;
    Multimissile::instance = nullptr;
  }

  // The range with nothing on it but the helicopter at its start and `entities`.
  void start(const std::string& entities) {
    session.reset();  // one game at a time: the class-wide instances are the game's
    Dbonus_Acast::resetHandOver();
    content.write("levels/Range.json", R"({
      "map": "maps/Sea.json",
      "includes": ["common/LevelCommon.json", "common/Mission.json"],
      "entities": [
        {"template": "templates/MissionSettings.json", "components": {"Missiion_Setting": {"mission_counter": false, "killscount": 0}}},
        {"template": "templates/PlayerSpawner.json", "position": [0, 40, 170]},
        {"template": "templates/effects/Explosion.json", "position": [0, -400, 0]},
        )" + entities + "]}");
    SessionSetup setup;
    setup.headless = true;
    setup.contentDir = content.root();
    setup.heli = 5;
    session = std::make_unique<GameSession>(setup);
    ASSERT_TRUE(session->start("Range").ok());
  }

  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) session->frame().run(1.0 / 60.0);
  }

  Entity& named(const std::string& path) {
    const std::string root = path.substr(0, path.find('/'));
    Entity* e = session->world().find(root);
    if (e && root != path) e = e->findChild(path.substr(root.size() + 1));
    if (!e) ADD_FAILURE() << "no " << path;
    return *e;
  }

  test::TempContent content{"launchers_range"};
  std::unique_ptr<GameSession> session;
};

TEST_F(LaunchersRange, EachPlayerRackStrikesThePostOncePerMissile) {
  struct Case {
    const char* rack;  // template and entity name
    void (*fire)(Entity& rack);
    int missiles;
    const char* post;  // where the post stands: off to the side of a steering rack's nose
  };
  const Case cases[] = {
      {"SteeredRack", [](Entity& r) { r.getComponent<HeliMessile>()->shoot(); }, 1,
       "[15, 10, 250]"},
      {"TwinSteeredRack", [](Entity& r) { r.getComponent<Multimissile>()->shoot(); }, 2,
       "[15, 10, 250]"},
      {"PairRack", [](Entity& r) { r.getComponent<Multi_M_S>()->shoot(); }, 2, "[0, 10, 250]"},
      {"RippleRack",
       [](Entity& r) {
         r.getComponent<MissileCS>()->SetTriggerState(true);
         r.getComponent<MissileCS>()->SetTriggerState(false);
       },
       2, "[0, 10, 250]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rack);
    // The rack 50 units short of the post, level with its launcher.
    start(std::string(
              R"({"template": "templates/launchers/MissileLauncherPost.json", "position": )") +
          c.post + R"(},
        {"template": "templates/launchers/)" +
          c.rack + R"(.json", "name": "Rack", "position": [0, 12, 200]})");
    seconds(0.5f);
    Enemy_Effects* post = named("Missile Launcher Post/Launcher").getComponent<Enemy_Effects>();
    ASSERT_NE(post, nullptr);
    const float full = post->Maxhealth;
    c.fire(named("Rack"));
    seconds(3.0f);
    EXPECT_FLOAT_EQ(full - post->Maxhealth, post->R_amount * static_cast<float>(c.missiles));
  }
}

TEST_F(LaunchersRange, TheEnemyPostsMissilesFindTheHoveringHelicopter) {
  // 90 units ahead of the helicopter, facing it.
  start(
      R"({"template": "templates/launchers/EnemyMissilePost.json", "position": [0, 10, 260], "euler": [0, 180, 0]})");
  seconds(0.5f);
  HeleHitEffects* hull = HeleHitEffects::instance.get();
  ASSERT_NE(hull, nullptr);
  hull->Maxhealth = 1e4f;  // outlasts the test
  const Messail* post = named("Enemy Missile Post/Launcher").getComponent<Messail>();
  ASSERT_NE(post, nullptr);
  seconds(10.0f);
  EXPECT_TRUE(post->is_in_view);
  EXPECT_TRUE(named("Enemy Missile Post/Launcher/Body").activeSelf());
  const float lost = 1e4f - hull->Maxhealth;
  EXPECT_GE(lost, 2.0f * hull->R_amount) << "a missile every three seconds";
  EXPECT_NEAR(lost / hull->R_amount, std::round(lost / hull->R_amount), 1e-3f)
      << "each strikes once, for a rocket's worth";
}

}  // namespace
}  // namespace rs
