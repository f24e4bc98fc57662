// The player's machine gun and the automatic two-barrel gun: shot interval, the pool running
// dry, aiming, the ammunition bar over reloads, and the two-barrel cadence with its extra
// shot per magazine.

#include <gtest/gtest.h>

#include <cmath>

#include "WeaponsFixture.h"
#include "platform/ui/Image.h"
#include "weapons/MI17automg.h"
#include "weapons/automatiMg.h"

namespace rs::testing {
namespace {

// Frames of an eighth of a second: shot intervals of 0.25 s fall on whole frames.
constexpr double kFrame = 0.125;

class MachineGunTest : public WeaponsWorld {
 protected:
  MachineGunTest() {
    data->Speed = 50;
    data->Megsize = 20;
    data->Reload_time = 2.0f;
    Entity& shot = bulletTemplate(2.0f);
    Entity& aim = tagged("Aim Point", "Untagged", Vec3(0.0f, 0.0f, 200.0f));
    Entity& gunEntity = world.createEntity("Gun");
    Entity& muzzle = world.createEntity("Muzzle", &gunEntity);
    muzzle.transform().setLocalPosition(Vec3(0.0f, 0.0f, 1.0f));
    Entity& bar = world.createEntity("Megbar");
    gun = &gunEntity.addComponent<automatiMg>();
    gun->berrel = &muzzle;
    gun->Bullet = &shot;
    gun->F_direction = &aim;
    gun->bullet = data;
    gun->Megbar = &bar.addComponent<Image>();
    gun->delytime = 0.25f;
    gun->Magsize = 5;
  }

  // Copies in flight.
  int flying() const {
    int n = 0;
    for (std::size_t i = 0; i < gun->Roketlist.size(); ++i) {
      if (!ProjectilePool::isFree(*gun->Roketlist.at(i))) ++n;
    }
    return n;
  }
  void frames(int count) { step(count, kFrame); }

  std::shared_ptr<B_R_Sobject> data = std::make_shared<B_R_Sobject>();
  automatiMg* gun = nullptr;
};

TEST_F(MachineGunTest, HeldFireWithoutEnemySendsOneShotPerIntervalTowardTheAimPoint) {
  frames(1);
  ASSERT_EQ(gun->Roketlist.size(), 5u);
  EXPECT_EQ(flying(), 0);
  gun->Down();
  frames(1);
  EXPECT_EQ(gun->b_count, 1.0f);
  const Rigidbody* first = gun->Roketlist.at(0);
  const Vec3 v = first->velocity();
  EXPECT_NEAR(glm::length(v), 100.0f, 1e-3f) << "twice the data's speed";
  EXPECT_NEAR(v.z, 100.0f, 1e-2f) << "straight at the aim point";
  EXPECT_NEAR(glm::length(first->entity().transform().position() - Vec3(0.0f, 0.0f, 1.0f)),
              0.0f, 1e-4f)
      << "from the muzzle";
  frames(1);  // inside the interval
  EXPECT_EQ(gun->b_count, 1.0f);
  frames(1);
  EXPECT_EQ(gun->b_count, 2.0f);
  gun->Up();
  frames(4);
  EXPECT_EQ(gun->b_count, 2.0f);
}

TEST_F(MachineGunTest, ShotWithNoFreeCopyIsLostButTheIntervalStillPasses) {
  frames(1);
  gun->Down();
  frames(9);  // attempts at frames 1, 3, 5, 7, 9: the whole pool is in flight
  EXPECT_EQ(gun->b_count, 5.0f);
  EXPECT_EQ(flying(), 5);
  const float before = gun->Nextfire;
  frames(2);  // the sixth attempt, 1.25 s after the first
  EXPECT_EQ(gun->b_count, 5.0f);
  EXPECT_EQ(flying(), 5);
  EXPECT_FLOAT_EQ(gun->Nextfire, before + 0.25f);
  // The first copy comes back 2 s after it left, and the next attempt takes it.
  frames(8);
  EXPECT_EQ(gun->b_count, 6.0f);
  EXPECT_EQ(gun->b.get(), nullptr) << "b is never written by this gun";
}

TEST_F(MachineGunTest, AmmunitionBarCatchesUpOverBusyCopiesAndRefillsOnEveryReload) {
  data->Megsize = 3;
  frames(1);
  gun->Down();
  frames(1);  // first shot: no copy passed over, the bar keeps its value
  EXPECT_FLOAT_EQ(gun->Megbar->fillAmount, 1.0f);
  frames(2);  // second shot passes over the copy in flight
  EXPECT_NEAR(gun->Megbar->fillAmount, 2.0f / 3.0f, 1e-6f);
  frames(2);  // third shot empties the magazine: the reload starts
  gun->Up();
  EXPECT_EQ(gun->b_count, 3.0f);
  EXPECT_NEAR(gun->Megbar->fillAmount, 0.0f, 0.07f);

  for (int reload = 0; reload < 2; ++reload) {
    frames(8);  // halfway through the 2 s reload
    EXPECT_NEAR(gun->Megbar->fillAmount, 0.5f, 0.07f) << "reload " << reload;
    frames(8);
    EXPECT_EQ(gun->b_count, 0.0f) << "reload " << reload;
    EXPECT_NEAR(gun->Megbar->fillAmount, 1.0f, 0.07f) << "reload " << reload;
    // Empty the next magazine the same way.
    gun->Down();
    frames(6);
    gun->Up();
    ASSERT_EQ(gun->b_count, 3.0f) << "reload " << reload;
    EXPECT_NEAR(gun->Megbar->fillAmount, 0.0f, 0.07f) << "reload " << reload;
  }
}

TEST_F(MachineGunTest, AimsAtTheNearestEnemyAndForgetsOneDestroyedBetweenScans) {
  Entity& enemy = tagged("Enemy", "E", Vec3(6.0f, 0.0f, 0.0f));
  gun->counter = gun->cycle;  // scan on the first frame
  frames(1);
  ASSERT_EQ(gun->closest.get(), &enemy);
  EXPECT_TRUE(gun->is_encounterrange);
  gun->Down();
  frames(1);
  EXPECT_NEAR(gun->Roketlist.at(0)->velocity().x, 100.0f, 1e-2f) << "at the enemy";
  EXPECT_GT(gun->transform().forward().x, 0.9f) << "turned toward it";

  world.destroy(enemy);
  frames(2);  // no scan in between
  EXPECT_EQ(gun->closest.get(), nullptr);
  EXPECT_TRUE(gun->is_encounterrange) << "the found flag waits for the next scan";
  EXPECT_NEAR(gun->Roketlist.at(1)->velocity().z, 100.0f, 1e-2f) << "back to the aim point";

  Entity& next = tagged("Next", "E", Vec3(0.0f, 4.0f, 0.0f));
  frames(16);
  EXPECT_EQ(gun->closest.get(), &next);
}

TEST_F(MachineGunTest, EmptyPoolOrMissingDataNeverFires) {
  gun->Bullet = nullptr;
  frames(1);
  gun->Down();
  frames(4);
  EXPECT_EQ(gun->b_count, 0.0f);

  Entity& other = world.createEntity("Bare Gun");
  auto& bare = other.addComponent<automatiMg>();
  bare.Down();
  frames(4);  // no data, no template, no muzzle, no bar
  EXPECT_EQ(bare.b_count, 0.0f);
}

class TwoBarrelGunTest : public WeaponsWorld {
 protected:
  TwoBarrelGunTest() {
    Entity& shot = bulletTemplate(2.0f);
    Entity& gunEntity = world.createEntity("Door Gun");
    left = &world.createEntity("Left", &gunEntity);
    left->transform().setLocalPosition(Vec3(-1.0f, 0.0f, 0.0f));
    right = &world.createEntity("Right", &gunEntity);
    right->transform().setLocalPosition(Vec3(1.0f, 0.0f, 0.0f));
    gun = &gunEntity.addComponent<MI17automg>();
    gun->berrel = left;
    gun->berrelr = right;
    gun->Bullet = &shot;
  }

  Entity* left = nullptr;
  Entity* right = nullptr;
  MI17automg* gun = nullptr;
};

TEST_F(TwoBarrelGunTest, FiresOnlyAtAnEnemyWithinItsRange) {
  Entity& enemy = tagged("Enemy", "E", Vec3(0.0f, 0.0f, 100.0f));  // exactly at the range
  step(10, 0.2);
  EXPECT_EQ(gun->b_count, 0.0f);
  enemy.transform().setPosition(Vec3(0.0f, 0.0f, 99.0f));
  step(1, 0.2);
  EXPECT_EQ(gun->b_count, 1.0f);
  EXPECT_NEAR(gun->b->velocity().z, 3000.0f, 0.5f);
}

TEST_F(TwoBarrelGunTest, AlternatesBarrelsEveryIntervalAndGivesAnExtraShotPerMagazine) {
  tagged("Enemy", "E", Vec3(0.0f, 0.0f, 50.0f));
  constexpr double kStep = 0.2;
  std::vector<double> shotTimes;
  std::vector<const Entity*> muzzles;
  double firstReset = -1.0;
  float lastCount = 0.0f;
  while (world.time().time() < 260.0) {
    step(1, kStep);
    if (gun->b_count > lastCount) {
      shotTimes.push_back(world.time().time());
      const Vec3 at = gun->b->entity().transform().position();
      muzzles.push_back(glm::length(at - left->transform().position()) < 1e-3f ? left : right);
    } else if (gun->b_count < lastCount && firstReset < 0.0) {
      firstReset = world.time().time();
    }
    lastCount = gun->b_count;
  }
  ASSERT_GE(shotTimes.size(), 62u);
  for (std::size_t i = 1; i < 61; ++i) {
    EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], 4.0, kStep + 1e-6) << "shot " << i + 1;
    EXPECT_NE(muzzles[i], muzzles[i - 1]) << "shot " << i + 1;
  }
  EXPECT_EQ(muzzles[0], left);
  // The 61st shot still leaves 4 s after the 60th; the count resets 5 s after the 60th.
  EXPECT_NEAR(shotTimes[60] - shotTimes[59], 4.0, kStep + 1e-6);
  EXPECT_NEAR(firstReset - shotTimes[59], 5.0, kStep + 1e-6);
  EXPECT_GT(shotTimes[61], firstReset);
}

// The helicopter's gun data, once set, decides speed, magazine and reload (the upgrades the
// workshop writes into it arrive this way), also when it changes after the gun started.
TEST_F(TwoBarrelGunTest, GunDataStandsInForItsOwnSpeedMagazineAndReload) {
  tagged("Enemy", "E", Vec3(0.0f, 0.0f, 50.0f));
  gun->delytime = 0.1f;  // a shot on every frame of 0.2 s
  auto data = std::make_shared<B_R_Sobject>();
  data->Speed = 100;
  data->Megsize = 60;
  data->Reload_time = 1.0f;
  gun->bullet = data;
  step(1, 0.2);
  data->Speed = 120;  // an upgrade loaded after the start
  data->Megsize = 3;
  step(1, 0.2);
  ASSERT_EQ(gun->b_count, 2.0f);
  EXPECT_NEAR(gun->b->velocity().z, 240.0f, 0.5f);
  step(2, 0.2);
  EXPECT_EQ(gun->b_count, 4.0f) << "the data's magazine of 3 gives 4 shots";
  step(3, 0.2);
  EXPECT_EQ(gun->b_count, 4.0f) << "no shot while reloading";
  step(5, 0.2);
  EXPECT_LT(gun->b_count, 4.0f) << "the data's 1 s reload, not the gun's own 5 s";
}

}  // namespace
}  // namespace rs::testing
