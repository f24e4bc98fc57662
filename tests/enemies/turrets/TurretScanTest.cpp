// What the ground shooters share: the squared engagement range, waking and sleeping at the
// view range, the random first scan, and aiming about the vertical.

#include <cmath>

#include "TurretFixture.h"
#include "enemies/turrets/E_turttle.h"
#include "enemies/turrets/Enemy.h"
#include "enemies/turrets/EnemyAi.h"
#include "enemies/turrets/turttle.h"

namespace rs::testing {
namespace {

class TurretScan : public TurretWorld {};

TEST_F(TurretScan, RangeOfEncounterIsASquaredDistance) {
  // 9 units is 81 against 100: engaged; 11 units is 121: not.
  for (const float away : {9.0f, 11.0f}) {
    placePlayer(Vec3(away, 0.0f, 0.0f));
    E_turttle& artillery = shooter<E_turttle>();
    Enemy& gun = shooter<Enemy>();
    EnemyAi& gunner = shooter<EnemyAi>();
    gunner.rangeOfEncounter = 100.0f;
    for (auto* c : {&artillery.cycle, &gun.cycle, &gunner.cycle}) *c = 0;  // scan every frame
    step(2);
    const bool engaged = away < 10.0f;
    EXPECT_EQ(artillery.is_encounterrange, engaged) << away;
    EXPECT_EQ(gun.is_encounterrange, engaged) << away;
    EXPECT_EQ(gunner.is_encounterrange, engaged) << away;
    EXPECT_EQ(artillery.closest == player, engaged) << away;
    world.destroy(artillery.entity());
    world.destroy(gun.entity());
    world.destroy(gunner.entity());
    step();
  }
}

TEST_F(TurretScan, BodyShowsWithinTheViewRangeAndHidesBeyondIt) {
  placePlayer(Vec3(0.0f, 0.0f, 200.0f));
  E_turttle& artillery = shooter<E_turttle>();  // rangeofview 250
  turttle& gun = shooter<turttle>();            // 250
  Enemy& twin = shooter<Enemy>();               // 500
  EnemyAi& gunner = shooter<EnemyAi>();         // 300
  artillery.rangeofCounter = gun.rangeofCounter = twin.rangeofCounter = gunner.rangeofCounter = 1;
  const auto bodies = [&] {
    return std::vector<bool>{artillery.body->activeSelf(), gun.body->activeSelf(),
                             twin.body->activeSelf(), gunner.body->activeSelf()};
  };
  step();
  EXPECT_EQ(bodies(), std::vector<bool>({false, false, false, false})) << "hidden on start";
  seconds(1.5f);  // every cadence has come round (EnemyAi: 51 frames)
  EXPECT_EQ(bodies(), std::vector<bool>({true, true, true, true}));
  placePlayer(Vec3(0.0f, 0.0f, 260.0f));
  seconds(1.5f);
  EXPECT_EQ(bodies(), std::vector<bool>({false, false, true, true}));
  placePlayer(Vec3(0.0f, 0.0f, 600.0f));
  seconds(1.5f);
  EXPECT_EQ(bodies(), std::vector<bool>({false, false, false, false}));
}

TEST_F(TurretScan, AStartCountAtOrAboveCycleScansOnTheFirstFrame) {
  placePlayer(Vec3(0.0f, 0.0f, 50.0f));
  std::vector<E_turttle*> turrets;
  for (int i = 0; i < 40; ++i) {
    E_turttle& t = shooter<E_turttle>(Vec3(static_cast<float>(i), 0.0f, 0.0f));
    t.rangeofCounter = 7;  // starts 0..6 against a cycle of 5
    turrets.push_back(&t);
  }
  step();
  int first = 0;
  for (E_turttle* t : turrets) {
    // Those that started at 5 or 6 went past the cycle at once, scanned and started over.
    const bool scanned = t->counter == 0;
    EXPECT_EQ(t->body->activeSelf(), scanned);
    EXPECT_TRUE(scanned || (t->counter >= 1 && t->counter <= 5));
    first += scanned ? 1 : 0;
  }
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 40);
  // One that started at 0 scans on its sixth frame; by then every one has.
  step(5);
  for (E_turttle* t : turrets) EXPECT_TRUE(t->body->activeSelf());
}

TEST_F(TurretScan, WithoutAPlayerTheyKeepLookingAndStayHidden) {
  player->setTag("Untagged");
  GamePlayer_Selection::instance = nullptr;
  player->getComponent<GamePlayer_Selection>()->setEnabled(false);
  turttle& gun = shooter<turttle>();
  E_turttle& artillery = shooter<E_turttle>();
  seconds(0.5f);
  EXPECT_FALSE(gun.Plyer);
  EXPECT_FALSE(artillery.Plyer);
  EXPECT_FALSE(gun.body->activeSelf());
  player->setTag("P");
  player->getComponent<GamePlayer_Selection>()->setEnabled(true);
  placePlayer(Vec3(0.0f, 0.0f, 5.0f));
  seconds(0.5f);
  EXPECT_EQ(gun.Plyer, player);
  EXPECT_EQ(artillery.Plyer, player);
  EXPECT_TRUE(gun.body->activeSelf());
}

TEST_F(TurretScan, AimTurnsAboutTheVerticalAndATargetOverheadKeepsTheHeading) {
  placePlayer(Vec3(5.0f, 4.0f, 0.0f));  // due east (and above)
  Enemy& gun = shooter<Enemy>();
  gun.cycle = 0;
  gun.delytime = 1000.0f;
  seconds(1.0f);
  EXPECT_NEAR(gun.transform().eulerAngles().y, 90.0f, 0.5f);
  EXPECT_NEAR(gun.transform().forward().y, 0.0f, 1e-4f) << "upright";

  placePlayer(Vec3(0.0f, 8.0f, 0.0f));  // straight above
  seconds(1.0f);
  EXPECT_NEAR(gun.transform().eulerAngles().y, 90.0f, 0.5f);
  EXPECT_NEAR(angle(gun.direction, gun.transform().forward()), 0.0f, 0.01f);

  placePlayer(Vec3(0.0f, 0.0f, 50.0f));  // out of range: settles where it points
  seconds(1.0f);
  EXPECT_FALSE(gun.is_encounterrange);
  EXPECT_NEAR(gun.transform().eulerAngles().y, 90.0f, 0.5f);
}

}  // namespace
}  // namespace rs::testing
