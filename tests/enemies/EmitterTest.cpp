#include "enemies/EnemyShot.h"
#include "enemies/RegisterEnemies.h"
#include "enemies/TimedEmitter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerFixture.h"

namespace rs::testing {
namespace {

Registry& enemiesRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerEnemies(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

// A gun post at the origin firing tracers ("B") up the z axis at a player tagged "P".
class Emitter : public PlayerWorld {
 protected:
  Emitter() : PlayerWorld(enemiesRegistry()) {
    tracer = &world.createEntity("Tracer");
    tracer->setTag("B");
    tracer->setActive(false);
    tracer->addComponent<Rigidbody>().useGravity = false;
    tracer->addComponent<SphereCollider>().radius = 0.2f;
    tracer->addComponent<EnemyShot>().lifetime = 10.0f;
    player = &world.createEntity("Player");
    player->setTag("P");
    player->transform().setPosition(Vec3(0.0f, 0.0f, 100.0f));
  }

  TimedEmitter& post(int poolSize, float interval) {
    Entity& e = world.createEntity("Gun Post");
    TimedEmitter& gun = e.addComponent<TimedEmitter>();
    gun.projectile = tracer;
    gun.poolSize = poolSize;
    gun.interval = interval;
    gun.range = 150.0f;
    gun.speed = 100.0f;
    gun.spread = 0.0f;
    return gun;
  }

  int shotsInTheAir() {
    std::vector<Entity*> shots;
    world.findAllWithTag("B", shots);
    return static_cast<int>(shots.size());
  }

  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }

  Entity* tracer = nullptr;
  Entity* player = nullptr;
};

TEST_F(Emitter, FiresEveryIntervalWhileThePlayerIsInRange) {
  TimedEmitter& gun = post(10, 1.0f);
  step();
  EXPECT_EQ(shotsInTheAir(), 1);  // at once, as the player is near
  seconds(2.1f);
  EXPECT_EQ(shotsInTheAir(), 3);
  player->transform().setPosition(Vec3(0.0f, 0.0f, 200.0f));
  seconds(3.0f);
  EXPECT_EQ(shotsInTheAir(), 3);
  world.time().setTimeScale(0.0f);
  player->transform().setPosition(Vec3(0.0f, 0.0f, 100.0f));
  for (int i = 0; i < 100; ++i) world.runFrame(0.05);
  EXPECT_EQ(shotsInTheAir(), 3);  // a shot is due, but no fire while time stands still
  world.time().setTimeScale(1.0f);
  step();
  EXPECT_EQ(shotsInTheAir(), 4);
  EXPECT_EQ(gun.pooled(), 10u);
}

TEST_F(Emitter, PoolNeverGrowsAndReusesShotsOnceTheyExpire) {
  tracer->getComponent<EnemyShot>()->lifetime = 0.5f;
  post(2, 0.1f);
  step();
  const std::size_t entities = world.entityCount();
  seconds(0.3f);
  EXPECT_EQ(shotsInTheAir(), 2);  // the third and fourth shots are lost
  EXPECT_EQ(world.entityCount(), entities);
  seconds(0.3f);
  EXPECT_GE(shotsInTheAir(), 1);  // the first copy expired and flies again
  EXPECT_EQ(world.entityCount(), entities);
}

TEST_F(Emitter, LeadsAMovingPlayerWithinItsSpread) {
  TimedEmitter& gun = post(40, 100.0f);
  gun.lead = 1.0f;
  step();  // the pool is made; one shot went at the standing player
  ASSERT_TRUE(gun.FireAt(Vec3(0.0f, 0.0f, 100.0f), Vec3(10.0f, 0.0f, 0.0f)));
  std::vector<Entity*> all;
  world.findAllWithTag("B", all);
  ASSERT_EQ(all.size(), 2u);
  const Vec3 aimed = all[1]->getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(angle(aimed, Vec3(10.0f, 0.0f, 100.0f)), 0.0f, 0.01f);  // one second ahead
  EXPECT_NEAR(glm::length(aimed), 100.0f, 0.01f);

  gun.spread = 3.0f;
  float widest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(gun.FireAt(Vec3(0.0f, 0.0f, 100.0f), Vec3(0.0f)));
    world.findAllWithTag("B", all);
    const Vec3 v = all.back()->getComponent<Rigidbody>()->velocity();
    widest = std::max(widest, angle(v, axis::forward));
  }
  EXPECT_GT(widest, 0.5f);   // some go wide...
  EXPECT_LT(widest, 4.3f);   // ...but no wider than the spread on both axes
}

TEST_F(Emitter, TracerHitsThePlayersHullAndGoesBackToThePool) {
  player->addComponent<Rigidbody>().isKinematic = true;
  world.createEntity("Hull", player).addComponent<BoxCollider>().size = Vec3(2.0f);
  HeleHitEffects& hull = player->addComponent<HeleHitEffects>();
  hull.IsGameplayer = false;
  hull.ishealth = false;
  hull.Maxhealth = 100.0f;
  player->transform().setPosition(Vec3(0.0f, 0.0f, 40.0f));
  post(3, 100.0f).speed = 50.0f;  // a unit per physics step: no need to sweep
  seconds(1.0f);
  EXPECT_FLOAT_EQ(hull.Maxhealth, 95.0f);
  EXPECT_EQ(shotsInTheAir(), 0);
}

TEST_F(Emitter, WithoutATemplateItHoldsFire) {
  TimedEmitter& gun = post(4, 0.1f);
  gun.projectile = nullptr;
  seconds(1.0f);
  EXPECT_EQ(gun.pooled(), 0u);
  EXPECT_FALSE(gun.FireAt(Vec3(0.0f), Vec3(0.0f)));
  EXPECT_EQ(shotsInTheAir(), 0);
}

}  // namespace
}  // namespace rs::testing
