// How a mission is won and lost: the physics step's rules and its latch, the mission-area
// trigger, and the mission scene entity shown once the player flies.
#include <gtest/gtest.h>


#include "SettingsFixture.h"
#include "player/ShowEntity.h"

namespace rs::testing {
namespace {

struct OutcomeCase {
  const char* name;
  bool killMission;
  bool escort;
  bool escortThere;
  float hitPoints;
  int kills;
  int needed;
  bool won;
  bool lost;
  bool wavesStopped;
};

class Outcome : public MissionRig {
 protected:
  // A mission of the case, one physics step after it started.
  void play(const OutcomeCase& c) {
    world.clear();
    buildHud();
    spawnPlayer();
    data->Health = c.hitPoints;  // what the hull starts with
    placeSettings(c.needed);
    settings->mission_counter = c.killMission;
    settings->isothergameplayer = c.escort;
    waves = &settings->entity().addComponent<TestWaves>();
    if (c.escortThere) settings->OtherGameplayer = &world.createEntity("Convoy");
    settings->Enemy_Kill_Count = c.kills;
    step();
  }

  Collider& colliderOn(Entity& e) { return e.addComponent<BoxCollider>(); }

  TestWaves* waves = nullptr;
};

TEST_F(Outcome, EachPhysicsStepDecidesByHullKillsAndEscort) {
  const OutcomeCase cases[] = {
      {"kills reached, player alive", true, false, false, 100.0f, 3, 3, true, false, true},
      {"more kills than needed", true, false, false, 40.0f, 5, 3, true, false, true},
      {"hull exactly 0.01 wins", true, false, false, 0.01f, 1, 1, true, false, true},
      {"hull 0.005: neither", true, false, false, 0.005f, 1, 1, false, false, false},
      {"no kills needed: won at once", true, false, false, 100.0f, 0, 0, true, false, true},
      {"kills short, hull alive", true, false, false, 100.0f, 1, 3, false, false, false},
      {"hull gone, kills short", true, false, false, 0.0f, 1, 3, false, true, false},
      {"hull gone with the kills made: neither", true, false, false, 0.0f, 3, 3, false, false,
       false},
      {"escort there, kills reached", false, true, true, 100.0f, 2, 2, true, false, true},
      {"escort kills reached, escort gone", false, true, false, 100.0f, 2, 2, false, false,
       false},
      {"escort lost, kills short", false, true, false, 100.0f, 0, 2, false, true, true},
      {"escort: player dead", false, true, true, 0.0f, 0, 2, false, true, false},
      {"escort under way", false, true, true, 100.0f, 0, 2, false, false, false},
      {"free flight decides nothing", false, false, false, 0.0f, 0, 2, false, false, false},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    play(c);
    EXPECT_EQ(settings->wonMission(), c.won);
    EXPECT_EQ(settings->lostMission(), c.lost);
    EXPECT_EQ(completeShown(), c.won);
    EXPECT_EQ(failurePanels(), c.lost ? 1 : 0);
    EXPECT_EQ(settings->counter, c.won || c.lost ? 3 : 0);
    EXPECT_EQ(waves->i, c.wavesStopped ? WaveCounter::kSpent : 1);
  }
}

TEST_F(Outcome, TheLatchSignalsOnceAndAWonMissionCanStillBeLostByTheTrigger) {
  startMission(1);
  settings->Enemy_Kill_Count = 1;
  step();
  ASSERT_TRUE(settings->wonMission());
  show(hud->Complete_screen_button, false);
  step(3);
  EXPECT_FALSE(completeShown());  // latched: not shown again by the step

  // An "E1" reaching the mission area in the same step as the win: both screens come.
  world.clear();
  buildHud();
  startMission(1);
  Entity& raider = world.createEntity("Raider");
  raider.setTag("E1");
  Collider& raiderBox = colliderOn(raider);
  settings->Enemy_Kill_Count = 1;
  step();
  settings->onTriggerEnter(raiderBox);
  EXPECT_TRUE(completeShown());
  EXPECT_TRUE(settings->islevelfaield);
  EXPECT_EQ(failurePanels(), 1);
  EXPECT_EQ(settings->counter, 3);  // the trigger leaves the latch alone
}

TEST_F(Outcome, ALostMissionOpensOneFailurePanelHoweverManyStepsFollow) {
  startMission(2);
  hull->Maxhealth = -5.0f;
  step(5);
  EXPECT_EQ(failurePanels(), 1);
  EXPECT_FALSE(settings->islevelfaield);  // a hull loss can still be revived
}

// The hull's own death opens the screen and stops time; a physics step still due in that
// frame latches the loss without a second screen.
TEST_F(Outcome, AHullDeathInTheFrameBeforeTheStepLeavesOneFailurePanel) {
  startMission(2);
  hull->TakeDemage(500.0f);
  ASSERT_EQ(failurePanels(), 1);
  ASSERT_EQ(world.time().timeScale(), 0.0f);
  settings->fixedUpdate();
  EXPECT_TRUE(settings->lostMission());
  EXPECT_EQ(failurePanels(), 1);
}

TEST_F(Outcome, AnEnemyHullRegisteredLaterDoesNotDecideThePlayersMission) {
  startMission(2);
  Entity& enemy = world.createEntity("Enemy Helicopter");
  HeleHitEffects& enemyHull = enemy.addComponent<HeleHitEffects>();
  enemyHull.IsGameplayer = false;
  enemyHull.ishealth = false;
  enemyHull.Maxhealth = 30.0f;
  step();
  ASSERT_EQ(HeleHitEffects::instance.get(), &enemyHull);
  enemyHull.Maxhealth = 0.0f;
  step();
  EXPECT_FALSE(settings->lostMission());
  EXPECT_EQ(failurePanels(), 0);
}

TEST_F(Outcome, TheMissionAreaTakesItsFourTestsInOrder) {
  Entity& convoy = world.createEntity("Convoy");
  startMission(2);
  settings->mission_counter = false;
  settings->isothergameplayer = true;
  settings->OtherGameplayer = &convoy;
  Collider& playerHull = *player->h_collider;

  settings->Enemy_Kill_Count = 1;
  settings->onTriggerEnter(playerHull);
  EXPECT_FALSE(completeShown());  // the player with kills short: nothing

  settings->Enemy_Kill_Count = 2;
  settings->onTriggerEnter(playerHull);
  EXPECT_TRUE(completeShown());

  Entity& boat = world.createEntity("Boat");
  boat.setTag("E");
  settings->onTriggerEnter(colliderOn(boat));
  EXPECT_TRUE(boat.destroyPending());
  EXPECT_FALSE(settings->islevelfaield);
  EXPECT_EQ(failurePanels(), 0);

  Entity& raider = world.createEntity("Raider");
  raider.setTag("E1");
  settings->onTriggerEnter(colliderOn(raider));
  EXPECT_TRUE(settings->islevelfaield);
  EXPECT_EQ(failurePanels(), 1);
  EXPECT_FALSE(raider.destroyPending());
  EXPECT_EQ(settings->counter, 0);
}

// The escort arriving wins whatever the kills, for good: its unit stops there, and losing it
// afterwards is no loss.
TEST_F(Outcome, AnArrivedEscortIsAWinAndItsUnitStopsThere) {
  Entity& convoy = world.createEntity("Convoy");
  auto& mover = convoy.addComponent<PatrolMoveController>();
  startMission(2);
  settings->mission_counter = false;
  settings->isothergameplayer = true;
  settings->OtherGameplayer = &convoy;

  settings->onTriggerEnter(colliderOn(convoy));
  EXPECT_TRUE(completeShown());
  EXPECT_TRUE(settings->wonMission());
  EXPECT_FALSE(mover.enabled());

  world.destroy(convoy);
  step();
  step();
  EXPECT_TRUE(settings->wonMission());
  EXPECT_EQ(failurePanels(), 0);
}

TEST_F(Outcome, TheMissionSceneEntityShowsOnceThePlayerIsThere) {
  Entity& scene = world.createEntity("Mission Scene");
  scene.setActive(false);
  placeSettings(2).missionScene = &scene;
  step(2);
  EXPECT_FALSE(settings->player_check);
  EXPECT_FALSE(scene.activeSelf());

  Entity& heli = spawnPlayer();
  step();  // the registry starts
  step();  // the settings find the helicopter
  EXPECT_EQ(settings->Heli.get(), &heli);
  step();
  EXPECT_TRUE(settings->player_check);
  EXPECT_TRUE(scene.activeSelf());
}

TEST_F(Outcome, TheFlightShowsTheMissionSceneEntityWhenItStarts) {
  Entity& scene = world.createEntity("Mission Scene");
  scene.setActive(false);
  placeSettings(2).missionScene = &scene;
  step();
  Entity& heli = spawnPlayer();
  heli.addComponent<HelicopterController>();
  step();
  EXPECT_TRUE(scene.activeSelf());
}

}  // namespace
}  // namespace rs::testing
