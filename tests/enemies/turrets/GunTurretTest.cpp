// The gun turrets that fire fresh bullets (the fixed one fires on scan frames only and
// never turns; the turning one fires at its own delay and aims) and the anti-aircraft mount.

#include "TurretFixture.h"
#include "enemies/turrets/AntiAirGunControl.h"
#include "enemies/turrets/Enemy.h"
#include "enemies/turrets/turttle.h"
#include "platform/core/Time.h"

namespace rs::testing {
namespace {

class GunTurret : public TurretWorld {
 protected:
  GunTurret() {
    round = &world.createEntity("Round");
    round->setTag("B");
    round->addComponent<Rigidbody>().useGravity = false;
    round->getComponent<Rigidbody>()->mass = 0.01f;
    round->addComponent<SphereCollider>().radius = 0.2f;
    // The template itself stays out of the scene, like a content prototype.
    Entity& holder = world.createEntity("Templates");
    holder.setActive(false);
    round->setParent(&holder);
  }
  std::vector<Entity*> rounds() {
    std::vector<Entity*> found;
    world.findAllWithTag("B", found);
    return found;
  }
  Entity* round = nullptr;
};

TEST_F(GunTurret, FixedTurretFiresOnScanFramesAndNeverTurns) {
  placePlayer(Vec3(0.0f, 0.0f, 8.0f));
  turttle& gun = shooter<turttle>();
  gun.transform().setEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
  Entity& muzzle = world.createEntity("Muzzle", &gun.entity());
  muzzle.transform().setLocalPosition(Vec3(0.0f, 1.0f, 1.0f));
  gun.berrel = &muzzle;
  gun.Bullet = round;
  gun.rangeofCounter = 1;  // first scan on the sixth frame
  gun.delytime = 0.05f;
  gun.destroytime = 0.3f;
  step(5);
  EXPECT_TRUE(rounds().empty());
  step();
  ASSERT_EQ(rounds().size(), 1u);
  Entity& shot = *rounds()[0];
  EXPECT_EQ(gun.b.get(), shot.getComponent<Rigidbody>());
  EXPECT_NEAR(glm::length(shot.transform().position() - muzzle.transform().position()), 0.0f,
              1e-4f);
  step();
  // Force of bulletspeed x frame time toward the target over one step, on a mass of 0.01.
  const Vec3 v = shot.getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(angle(v, axis::forward), 0.0f, 0.5f);
  EXPECT_NEAR(glm::length(v), 1000.0f * 0.02f * 0.02f / 0.01f, 0.05f);
  step(4);
  EXPECT_EQ(rounds().size(), 1u) << "only on scan frames, however short the delay";
  step();
  EXPECT_EQ(rounds().size(), 2u);
  placePlayer(Vec3(0.0f, 0.0f, 50.0f));
  seconds(0.4f);
  EXPECT_TRUE(rounds().empty()) << "each bullet goes after destroytime";
  EXPECT_NEAR(gun.transform().eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(GunTurret, TurningTurretFiresEveryDelayWhileATargetIsInRange) {
  placePlayer(Vec3(6.0f, 0.0f, 0.0f));
  Enemy& gun = shooter<Enemy>();
  gun.Bullet = round;
  gun.rangeofCounter = 1;
  gun.delytime = 0.5f;
  step(16);  // the first scan
  EXPECT_TRUE(gun.is_encounterrange);
  EXPECT_EQ(rounds().size(), 1u);
  seconds(1.1f);
  EXPECT_EQ(rounds().size(), 3u) << "every frame, at its own delay, not the scan's";
  EXPECT_NEAR(gun.transform().eulerAngles().y, 90.0f, 0.5f);
  EXPECT_NEAR(gun.distance, 6.0f, 1e-3f);
  // The target destroyed since the scan: the turret holds still until the next scan.
  world.destroy(*player);
  step();
  const std::size_t fired = rounds().size();
  step(5);  // the next scan is on frame 80
  EXPECT_EQ(rounds().size(), fired);
  EXPECT_TRUE(gun.is_encounterrange);
}

TEST_F(GunTurret, AntiAirMountSwingsItsBodyAndPointsItsBarrels) {
  Entity& mount = world.createEntity("Flak");
  Entity& swivel = world.createEntity("Swivel", &mount);
  Entity& barrels = world.createEntity("Barrels", &swivel);
  barrels.transform().setLocalPosition(Vec3(0.0f, 2.0f, 0.0f));
  AntiAirGunControl& aa = mount.addComponent<AntiAirGunControl>();
  aa.gunBody = &swivel;
  aa.gunTurret = &barrels;
  aa.shootableDistance = 150.0f;
  placePlayer(Vec3(0.0f, 60.0f, -100.0f));  // behind and high: the helicopter is no "Player"
  seconds(2.0f);
  EXPECT_EQ(aa.player.get(), player) << "found by its tag";
  EXPECT_NEAR(swivel.transform().eulerAngles().y, 180.0f, 0.5f);
  EXPECT_NEAR(swivel.transform().up().y, 1.0f, 1e-3f) << "the body only turns about its up";
  const Vec3 toPlayer = player->transform().position() - barrels.transform().position();
  EXPECT_NEAR(angle(barrels.transform().forward(), toPlayer), 0.0f, 0.1f);
  EXPECT_EQ(aa.deltaPos1.y, 0.0f);

  // Straight overhead, and beyond shootableDistance: the body holds its heading.
  for (const Vec3& at : {Vec3(0.0f, 60.0f, 0.0f), Vec3(200.0f, 60.0f, 0.0f)}) {
    placePlayer(at);
    const Quat held = swivel.transform().rotation();
    seconds(1.0f);
    EXPECT_NEAR(angle(swivel.transform().rotation(), held), 0.0f, 1e-3f) << at.x;
  }
  EXPECT_NEAR(barrels.transform().forward().y, 1.0f, 1e-3f) << "the barrels still point up at him";
}

}  // namespace
}  // namespace rs::testing
