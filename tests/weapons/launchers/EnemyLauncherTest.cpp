// The enemy and scene missile posts: Messail's short-lived missiles, one every delytime while
// the player is within range, steered tail first onto him and drifting off to the left once
// he is out of range, its body shown only while he is in view; Missile_Shoot's interval; and
// ShootGuideMissile firing only while shootable.

#include <gtest/gtest.h>

#include <algorithm>

#include "weapons/launchers/LaunchersFixture.h"
#include "weapons/launchers/Messail.h"
#include "weapons/launchers/Missile_Shoot.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs::testing {
namespace {

const Vec3 kPost(-300.0f, 20.0f, 250.0f);

class MessailTest : public LaunchersWorld {
 protected:
  MessailTest() {
    Entity& post = launcherEntity("Post");
    post.transform().setPosition(kPost);
    body = &world.createEntity("Body", &post);
    Entity& rail = world.createEntity("Rail", &post);
    rail.transform().setLocalPosition(Vec3(0.0f, 2.0f, 0.0f));
    launcher = &post.addComponent<Messail>();
    launcher->berrel = &rail;
    launcher->body = body;
    launcher->Bullet = &missileTemplate("R", 1.0f);
    launcher->cycle = 0;                                              // a scan every frame
    player = &tagged("Player", "P", kPost + Vec3(0.0f, 0.0f, 8.0f));  // inside 10 units
  }

  Messail* launcher = nullptr;
  Entity* body = nullptr;
  Entity* player = nullptr;
};

TEST_F(MessailTest, OneHalfSecondMissileEveryTwoSecondsWhileThePlayerIsInRange) {
  int launches = 0;
  int framesAlive = 0;
  std::size_t before = 0;
  float closest = 1e9f;
  for (int frame = 0; frame < 250; ++frame) {  // five seconds
    step(1, kFrame);
    const std::size_t flying = inAir("R");
    EXPECT_LE(flying, 1u);
    if (flying > before) ++launches;
    before = flying;
    if (flying == 1) ++framesAlive;
    if (Entity* missile = firstInAir("R")) {
      closest = std::min(
          closest, glm::length(player->transform().position() - missile->transform().position()));
    }
  }
  EXPECT_EQ(launches, 3);  // at 0, 2 and 4 s
  EXPECT_NEAR(framesAlive, 3 * 25, 3 * 2) << "each lives half a second";
  EXPECT_LT(closest, 6.0f) << "drawn toward the player";
  EXPECT_TRUE(body->activeSelf());
}

TEST_F(MessailTest, AMissileThatLostThePlayerDriftsToThePostsLeft) {
  launcher->destroytime = 5.0f;
  step(1, kFrame);
  Rigidbody* missile = launcher->b.get();
  ASSERT_NE(missile, nullptr);
  // The rail turns its tail to the player.
  EXPECT_GT(glm::dot(missile->entity().transform().forward(), Vec3(0.0f, 0.0f, -1.0f)), 0.9f);

  player->transform().setPosition(kPost + Vec3(0.0f, 0.0f, 50.0f));  // in view, out of range
  step(30, kFrame);
  EXPECT_FALSE(launcher->is_encounterrange);
  EXPECT_LT(missile->velocity().x, -0.1f);
  EXPECT_NEAR(missile->velocity().z, 0.0f, 1e-3f);
  EXPECT_EQ(inAir("R"), 1u) << "no new missile while he is out of range";
  EXPECT_TRUE(body->activeSelf());

  player->transform().setPosition(kPost + Vec3(0.0f, 0.0f, 400.0f));
  step(2, kFrame);
  EXPECT_FALSE(body->activeSelf()) << "out of view the post hides";
}

TEST_F(MessailTest, WithoutATemplateItHoldsFireAndSaysSoOnce) {
  launcher->Bullet = nullptr;
  const std::size_t before = world.log().lines().size();
  step(150, kFrame);
  EXPECT_EQ(world.log().lines().size(), before + 1);
  EXPECT_NE(world.log().lines().back().find("Post"), std::string::npos);
  EXPECT_FALSE(launcher->b);
}

TEST_F(LaunchersWorld, MissileShootReleasesAMissileEveryIntervalForEver) {
  Entity& post = launcherEntity("Post");
  auto& shooter = post.addComponent<Missile_Shoot>();
  shooter.Missile = &missileTemplate("R", 1.0f);
  shooter.Spwan_transfrom = &world.createEntity("Spawn", &post);
  shooter.Spwan_transfrom->transform().setLocalPosition(Vec3(0.0f, 3.0f, 0.0f));
  shooter.Time_dely = 1.0f;
  step(4, 0.25);  // a full second: not yet past the delay
  EXPECT_EQ(inAir("R"), 0u);
  step(1, 0.25);
  ASSERT_EQ(inAir("R"), 1u);
  EXPECT_EQ(firstInAir("R")->transform().position(), Vec3(0.0f, 3.0f, 0.0f));
  step(15, 0.25);  // five seconds in all
  EXPECT_EQ(inAir("R"), 4u);
}

TEST_F(LaunchersWorld, ShootGuideMissileFiresOnlyWhileShootableEveryInterval) {
  Entity& heli = launcherEntity("Gunship");
  auto& rail = heli.addComponent<ShootGuideMissile>();
  rail.missile = &missileTemplate("R", 1.0f);
  rail.shootPos = &heli;
  step(20, 0.25);  // five seconds, not shootable
  EXPECT_EQ(inAir("R"), 0u);

  rail.shootable = true;
  step(1, 0.25);
  EXPECT_EQ(inAir("R"), 1u) << "the first leaves at once, shown";
  step(12, 0.25);  // 3 s later: not yet more than the interval
  EXPECT_EQ(inAir("R"), 1u);
  step(1, 0.25);
  EXPECT_EQ(inAir("R"), 2u);
  rail.shootable = false;
  step(40, 0.25);
  EXPECT_EQ(inAir("R"), 2u);
}

}  // namespace
}  // namespace rs::testing
