// The bomber's bay: the aim marker on the ground, one release a second held in game time,
// presses that count and cost with the pool in the air, the end of the load, reloads and
// refills, and a bay built without a bomb or a release point.

#include <gtest/gtest.h>

#include <string>

#include "BombBayFixture.h"
#include "platform/core/Time.h"
#include "weapons/targets/Enemy_Effects.h"

namespace rs::testing {
namespace {

using BombBayTest = BombBayWorld;

TEST_F(BombBayTest, StartLoadsTheBayAndTellsTheMissionItCarriesBombs) {
  booming& bay = makeBay();
  step();
  EXPECT_TRUE(settings->Isbomer);
  EXPECT_EQ(BombBay::instance.get(), &bay);
  EXPECT_EQ(bay.M_count, 10);
  EXPECT_EQ(label->text, "10");
  ASSERT_EQ(bay.Roketlist.size(), 2u);
  EXPECT_EQ(falling(bay), 0);
}

TEST_F(BombBayTest, MissionSettingsThatStartAfterTheBayStillLearnOfTheBombs) {
  MissionSettings::instance = nullptr;
  makeBay();
  step();
  auto& late = world.createEntity("Late Mission").addComponent<TestMission>();
  step(2);
  EXPECT_TRUE(late.Isbomer);
}

TEST_F(BombBayTest, MarkerFollowsTheAimRayOntoTheGroundAndStaysWhereItWasWhenTheRayMisses) {
  const Entity& slab = ground();
  booming& bay = makeBay();
  bay.entity().parent()->transform().setPosition(Vec3(30.0f, 100.0f, -20.0f));
  step();
  ASSERT_TRUE(bay.hit.collider);
  EXPECT_NEAR(glm::length(marker->transform().position() - Vec3(30.0f, 0.0f, -20.0f)), 0.0f, 1e-3f);

  // Beyond 300 units the ray meets nothing: the record is empty, the marker stays.
  bay.entity().parent()->transform().setPosition(Vec3(30.0f, 320.0f, -20.0f));
  step();
  EXPECT_FALSE(bay.hit.collider);
  EXPECT_EQ(bay.hit.point, Vec3(0.0f));
  EXPECT_NEAR(marker->transform().position().y, 0.0f, 1e-3f);

  // Only the default layer counts: a slab on the shots' layer is looked through.
  Entity& shotLayer = world.createEntity("Shot Layer Slab");
  shotLayer.setLayer(kPlayerShotLayer);
  shotLayer.transform().setPosition(Vec3(30.0f, 50.0f, -20.0f));
  shotLayer.addComponent<BoxCollider>().size = Vec3(20.0f, 2.0f, 20.0f);
  bay.entity().parent()->transform().setPosition(Vec3(30.0f, 100.0f, -20.0f));
  step();
  ASSERT_TRUE(bay.hit.collider);
  EXPECT_EQ(bay.hit.transform.get(), &slab);
}

TEST_F(BombBayTest, ReleaseDropsTheFirstFreeBombFromTheReleasePointWithANudgeTowardTheMarker) {
  ground();
  booming& bay = makeBay();
  bay.entity().parent()->transform().setPosition(Vec3(0.0f, 100.0f, 0.0f));
  bay.entity().transform().setLocalEulerAngles(Vec3(45.0f, 0.0f, 0.0f));  // marker 100 ahead
  step();
  bay.shoot();
  ASSERT_EQ(bay.Boom.get(), bay.Roketlist.at(0));
  const Rigidbody& bomb = *bay.Boom;
  EXPECT_NEAR(glm::length(bomb.entity().transform().position() - Vec3(0.0f, 98.0f, 0.0f)), 0.0f, 1e-4f);
  // Unit vector toward the hit point x frame time x Bspeed: 0.2 units per second here.
  const Vec3 expected = glm::normalize(Vec3(0.0f, -100.0f, 100.0f)) * 0.02f * 10.0f;
  EXPECT_NEAR(glm::length(bomb.velocity() - expected), 0.0f, 1e-4f);
  EXPECT_FALSE(bay.Istrue);
  step(50);
  EXPECT_LT(bomb.velocity().y, -5.0f) << "it falls under gravity";
}

TEST_F(BombBayTest, TwoPressesHalfASecondApartReleaseOneBombAndTheSecondCostsNothing) {
  booming& bay = makeBay();
  step();
  bay.shoot();
  EXPECT_EQ(falling(bay), 1);
  EXPECT_EQ(cost(), 20);
  seconds(0.5f);
  bay.shoot();
  EXPECT_EQ(falling(bay), 1);
  EXPECT_EQ(bay.Mcount, 1);
  EXPECT_EQ(bay.M_count, 9);
  EXPECT_EQ(label->text, "9");
  EXPECT_EQ(cost(), 20);
  seconds(0.52f);  // one second after the first
  bay.shoot();
  EXPECT_EQ(falling(bay), 2);
  EXPECT_EQ(cost(), 40);
}

TEST_F(BombBayTest, OneReleaseASecondHoldsWhileTimeStandsStill) {
  booming& bay = makeBay();
  step();
  world.time().setTimeScale(0.0f);
  bay.shoot();  // paused from the start: nothing leaves and nothing is charged
  EXPECT_EQ(falling(bay), 0);
  EXPECT_EQ(bay.Mcount, 0);
  EXPECT_EQ(cost(), 0);

  world.time().setTimeScale(1.0f);
  bay.shoot();
  ASSERT_EQ(falling(bay), 1);
  world.time().setTimeScale(0.0f);
  for (int i = 0; i < 200; ++i) {  // four seconds of frames with the clock stopped
    step();
    bay.shoot();
  }
  EXPECT_FALSE(bay.Istrue) << "the second is counted in game time";
  EXPECT_EQ(bay.Mcount, 1);
  EXPECT_EQ(cost(), 20);
  EXPECT_NEAR(bay.Boom->entity().transform().position().y, kHeight - 2.0f, 0.01f)
      << "no physics while paused";

  world.time().setTimeScale(1.0f);
  seconds(0.9f);
  bay.shoot();
  EXPECT_EQ(bay.Mcount, 1);
  seconds(0.12f);
  bay.shoot();
  EXPECT_EQ(bay.Mcount, 2);
  EXPECT_EQ(falling(bay), 2);
}

TEST_F(BombBayTest, PressWithThePoolInTheAirCountsAndCostsButDropsNothing) {
  booming& bay = makeBay();  // no ground: the bombs fall for as long as they live
  step();
  bay.shoot();
  seconds(1.02f);
  bay.shoot();
  seconds(1.02f);
  ASSERT_EQ(falling(bay), 2);
  const Rigidbody* second = bay.Boom.get();
  bay.shoot();
  EXPECT_EQ(falling(bay), 2);
  EXPECT_EQ(bay.Boom.get(), second) << "no bomb left the bay";
  EXPECT_EQ(bay.Mcount, 3);
  EXPECT_EQ(bay.M_count, 7);
  EXPECT_EQ(cost(), 60);
  EXPECT_TRUE(bay.Istrue) << "nothing was released, so nothing holds the next press";
}

TEST_F(BombBayTest, TheTenthBombLevelsTheAimAndHidesTheMarkerUntilTheEndOfTheMission) {
  ground();
  booming& bay = makeBay();
  bay.bcount = 10;
  step();
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(marker->activeSelf()) << "bomb " << i;
    bay.shoot();
    seconds(1.02f);
  }
  EXPECT_EQ(bay.Mcount, 10);
  EXPECT_EQ(bay.M_count, 0);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_NEAR(glm::length(bay.transform().localEulerAngles()), 0.0f, 1e-3f) << "aim levelled";

  // Exhausted: presses are ignored and cost nothing.
  bay.shoot();
  EXPECT_EQ(bay.Mcount, 10);
  EXPECT_EQ(cost(), 200);

  bay.Refilling(3);
  bay.Data_reload();
  EXPECT_EQ(bay.Mcount, 0);
  EXPECT_EQ(bay.M_count, 10);
  EXPECT_EQ(label->text, "10");
  step();
  EXPECT_FALSE(marker->activeSelf()) << "a reload does not bring the marker back";
  bay.shoot();
  EXPECT_EQ(bay.Mcount, 1) << "but the bay drops again";
}

TEST_F(BombBayTest, RefillingRaisesTheCountUpToTheLoadButLeavesTheLabelAndTheReleasesAlone) {
  booming& bay = makeBay();
  bay.bcount = 5;
  step();
  for (int i = 0; i < 5; ++i) {
    bay.shoot();
    seconds(1.02f);
  }
  ASSERT_EQ(label->text, "5");
  bay.Refilling(3);
  EXPECT_EQ(bay.M_count, 8);
  EXPECT_EQ(label->text, "5");
  EXPECT_EQ(bay.Mcount, 5);
  bay.Refilling(3);
  EXPECT_EQ(bay.M_count, 10) << "never past the load";
}

TEST_F(BombBayTest, BombLandingBesideATargetBlastsItAndGoesBackToThePool) {
  ground();
  auto& target = this->target<Enemy_Effects>(Vec3(3.0f, 2.0f, 0.0f), "Bunker");
  target.Maxhealth = 30.0f;
  booming& bay = makeBay();
  bay.entity().parent()->transform().setPosition(Vec3(0.0f, 30.0f, 0.0f));
  step();
  bay.shoot();
  Rigidbody& bomb = *bay.Boom;
  seconds(3.0f);  // about 2.4 s to the ground, 0.07 s of blast
  EXPECT_LT(target.Maxhealth, 30.0f);
  EXPECT_TRUE(ProjectilePool::isFree(bomb));
  EXPECT_FALSE(bomb.entity().getComponent<RoketRemove>()->mud->activeSelf())
      << "its dirt hides with it";
}

TEST_F(BombBayTest, BombOnTheBeachShowsOnlyItsDirtThoughTheBlastReachesTheSea) {
  ground("W");  // the sea's surface at y = 0
  Entity& beach = world.createEntity("Beach");
  beach.setTag("G");
  beach.transform().setPosition(Vec3(0.0f, 2.0f, 0.0f));  // top at y = 3, inside the blast
  beach.addComponent<BoxCollider>().size = Vec3(40.0f, 2.0f, 40.0f);
  booming& bay = makeBay();
  bay.entity().parent()->transform().setPosition(Vec3(0.0f, 30.0f, 0.0f));
  step();
  bay.shoot();
  const auto& remove = *bay.Boom->entity().getComponent<RoketRemove>();
  bool dirt = false;
  bool splash = false;
  for (int i = 0; i < 150 && !ProjectilePool::isFree(*bay.Boom); ++i) {
    step();
    dirt = dirt || remove.mud->activeSelf();
    splash = splash || remove.water->activeSelf();
  }
  EXPECT_TRUE(dirt);
  EXPECT_FALSE(splash);
  ASSERT_TRUE(ProjectilePool::isFree(*bay.Boom));

  // Back in the pool it bursts again on its next drop.
  seconds(1.0f);
  beach.setActive(false);
  bay.shoot();
  ASSERT_EQ(bay.Boom.get(), bay.Roketlist.at(0));
  splash = false;
  for (int i = 0; i < 200 && !splash; ++i) {
    step();
    splash = remove.water->activeSelf();
  }
  EXPECT_TRUE(splash) << "on open water the splash";
}

TEST_F(BombBayTest, BayWithoutBombOrReleasePointStaysOutOfTheMissionWithOneLogLine) {
  struct Case {
    bool bomb;
    bool release;
    const char* says;
  };
  for (const Case c : {Case{false, true, "no bomb"}, Case{true, false, "no release point"}}) {
    world.log().clear();
    settings->Isbomer = false;
    booming& bay = makeBay(c.bomb, c.release);
    step();
    bay.shoot();
    step(60);
    bay.shoot();
    EXPECT_FALSE(bay.armed()) << c.says;
    EXPECT_FALSE(bay.enabled()) << c.says;
    EXPECT_EQ(bay.Mcount, 0) << c.says;
    EXPECT_EQ(cost(), 0) << c.says;
    EXPECT_FALSE(settings->Isbomer) << c.says;
    EXPECT_NE(BombBay::instance.get(), &bay) << c.says;
    int lines = 0;
    for (const std::string& line : world.log().lines()) {
      if (line.find("Bomb bay") != std::string::npos) {
        ++lines;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
      }
    }
    EXPECT_EQ(lines, 1) << c.says;
    world.destroy(*bay.entity().parent());
    step();
  }
}

}  // namespace
}  // namespace rs::testing
