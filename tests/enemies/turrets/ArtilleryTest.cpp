// The artillery turret's pooled shells: the arc that lands on the target, the homing shell,
// the pool of one that skips a shot while its shell is out, and the degenerate targets.

#include "TurretFixture.h"
#include "enemies/turrets/E_turttle.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleSystem.h"

namespace rs::testing {
namespace {

class Artillery : public TurretWorld {
 protected:
  // An artillery turret at the origin with its muzzle 2 units up, aiming at the player.
  E_turttle& artillery(float range = 40000.0f) {
    E_turttle& t = shooter<E_turttle>();
    Entity& muzzle = world.createEntity("Muzzle", &t.entity());
    muzzle.transform().setLocalPosition(Vec3(0.0f, 2.0f, 0.0f));
    t.Berrel = &muzzle;
    t.Bullet = shell;
    t.rangeOfEncounter = range;
    t.cycle = 0;
    t.rangeofCounter = 1;
    return t;
  }
  Rigidbody& copy(E_turttle& t, std::size_t i = 0) { return *t.Roketlist.at(i); }
  Vec3 at(E_turttle& t, std::size_t i = 0) { return copy(t, i).transform().position(); }
};

TEST_F(Artillery, BallisticShellLandsOnTheTargetAfterItsFlightTime) {
  placePlayer(Vec3(0.0f, 2.0f, 100.0f));  // level with the muzzle, 100 units off
  E_turttle& t = artillery();
  t.Isprojectile = true;
  t.delytimeoffire = 100.0f;
  step();
  ASSERT_EQ(t.Roketlist.size(), 1u);
  ASSERT_TRUE(copy(t).entity().activeSelf()) << "fired on the first frame";
  // At the top of its climb (T / 2 = 2.26 s) it is a quarter of the range up, half-way out.
  seconds(2.26f);
  EXPECT_NEAR(at(t).y, 2.0f + 25.0f, 0.6f);
  EXPECT_NEAR(at(t).z, 50.0f, 0.6f);
  // Nothing to hit there (the player has no collider), so it comes down through his place.
  seconds(2.24f);
  EXPECT_NEAR(at(t).y, 2.0f, 0.6f);
  EXPECT_NEAR(at(t).z, 100.0f, 0.6f);
  EXPECT_NEAR(at(t).x, 0.0f, 1e-3f);
  // Its flight over, it flies on down its arc instead of hanging in the air.
  seconds(0.5f);
  const Vec3 v = copy(t).velocity();
  EXPECT_NEAR(v.z, 22.136f, 0.05f);
  EXPECT_NEAR(v.y, -22.136f, 0.1f);
  EXPECT_LT(at(t).y, 0.0f);
}

TEST_F(Artillery, HomingShellIsSteeredAtTheTargetEveryFrame) {
  placePlayer(Vec3(30.0f, 2.0f, 40.0f));
  E_turttle& t = artillery();
  t.BulletSpeed = 1000.0f;
  t.delytimeoffire = 100.0f;
  step();
  step();
  const Vec3 toPlayer = player->transform().position() - at(t);
  EXPECT_NEAR(angle(copy(t).velocity(), toPlayer), 0.0f, 0.5f);
  EXPECT_NEAR(glm::length(copy(t).velocity()), 1000.0f * 0.02f, 1e-3f);
  // The target moves: the shell turns after it.
  placePlayer(Vec3(-30.0f, 2.0f, 40.0f));
  step();
  EXPECT_LT(copy(t).velocity().x, 0.0f);
  // While time stands still it keeps its speed.
  const Vec3 before = copy(t).velocity();
  world.time().setTimeScale(0.0f);
  step(3);
  world.time().setTimeScale(1.0f);
  EXPECT_EQ(copy(t).velocity(), before);
  // The target is gone: the shell keeps its last velocity.
  world.destroy(*player);
  step();
  const Vec3 last = copy(t).velocity();
  step(3);
  EXPECT_NEAR(glm::length(copy(t).velocity() - last), 0.0f, 1e-3f);
}

TEST_F(Artillery, PoolOfOneSkipsTheShotWhileItsShellIsStillOut) {
  placePlayer(Vec3(0.0f, 2.0f, 100.0f));
  E_turttle& t = artillery();
  t.Isprojectile = true;
  t.delytimeoffire = 1.0f;
  step();
  const float firstNext = t.Nextfire;
  seconds(1.2f);  // the second shot is due while the first shell is in the air
  EXPECT_NEAR(t.Nextfire, firstNext + 1.0f, 0.03f) << "the delay still runs";
  EXPECT_GT(at(t).z, 20.0f) << "the shell in the air was not taken back to the muzzle";
  // Back in the pool (hidden by its own component), the next due shot takes it again.
  copy(t).entity().setActive(false);
  seconds(1.0f);
  EXPECT_TRUE(copy(t).entity().activeSelf());
  EXPECT_LT(at(t).z, 30.0f);
}

TEST_F(Artillery, AShellBackInItsPoolIsFlownOnlyByTheShotThatTookItAgain) {
  placePlayer(Vec3(0.0f, 2.0f, 60.0f));
  E_turttle& t = artillery();
  t.Isprojectile = true;
  t.delytimeoffire = 100.0f;
  step(10);
  copy(t).entity().setActive(false);  // struck something
  step();
  t.Isprojectile = false;  // a homing shot takes the copy while the arc's time still runs
  t.BulletSpeed = 500.0f;
  t.fire();
  step(5);
  EXPECT_NEAR(at(t).x, 0.0f, 1e-3f);
  // Only the homing velocity moved it: none of the arc's climb was added.
  EXPECT_LT(at(t).y, 2.0f + 0.05f);
}

TEST_F(Artillery, FiringPlaysRecoilFlashAndReport) {
  placePlayer(Vec3(0.0f, 2.0f, 50.0f));
  E_turttle& t = artillery();
  auto clip = std::make_shared<AnimationClip>();
  clip->paths = {"Muzzle", "Muzzle"};
  clip->properties = {"position", "position"};
  clip->times = {0.0f, 0.3f};
  clip->values = {Vec3(0.0f, 2.0f, -0.5f), Vec3(0.0f, 2.0f, 0.0f)};
  Animation& recoil = t.entity().addComponent<Animation>();
  recoil.clip = clip;
  ParticleSystem& flash = world.createEntity("Flash", &t.entity()).addComponent<ParticleSystem>();
  flash.playOnAwake = false;
  t.Anim = &recoil;
  t.s = &flash;
  step();
  EXPECT_TRUE(recoil.isPlaying());
  EXPECT_TRUE(flash.isPlaying());
}

TEST_F(Artillery, TargetAtTheMuzzleShowsTheShellThereAndMovesNothing) {
  placePlayer(Vec3(0.0f, 2.0f, 0.0f));  // exactly at the muzzle
  E_turttle& t = artillery();
  t.Isprojectile = true;
  step();
  ASSERT_TRUE(copy(t).entity().activeSelf());
  step(10);
  EXPECT_NEAR(glm::length(at(t) - Vec3(0.0f, 2.0f, 0.0f)), 0.0f, 1e-4f);
  EXPECT_EQ(copy(t).velocity(), Vec3(0.0f));
}

TEST_F(Artillery, AnAngleWithNoArcHoldsFireAndSaysSoOnce) {
  placePlayer(Vec3(0.0f, 2.0f, 50.0f));
  E_turttle& t = artillery();
  t.entity().setName("Hill Gun");
  t.firingAngle = 90.0f;
  t.delytimeoffire = 0.1f;
  seconds(1.0f);
  EXPECT_FALSE(copy(t).entity().activeSelf());
  int lines = 0;
  for (const std::string& line : world.log().lines()) {
    if (line.find("Hill Gun") != std::string::npos) ++lines;
  }
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace rs::testing
