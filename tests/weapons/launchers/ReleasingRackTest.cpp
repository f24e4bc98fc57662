// The racks that only release their missiles: the pair rack's walk over its pool, its load,
// an odd pool; the ripple rack's rate while the trigger is held, its rounds, the empty click
// and the reload.

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/ui/Label.h"
#include "weapons/launchers/LaunchersFixture.h"
#include "weapons/launchers/MissileCS.h"
#include "weapons/launchers/Multi_M_S.h"

namespace rs::testing {
namespace {

// Builds two racks in a headless world, presses their triggers and counts the missiles that leave.
// Each fixture hangs its launch points and launcher component on the shared rack entity, and the
// tests press through shoot, SetTriggerState or FireBullet, then read inAir and the launcher's own
// counters. The pair rack's tests run one frame before the first press, because its pool is filled
// then, while the ripple rack's fixture runs its opening frames itself. Missiles leave the pair
// rack's pool until they are hidden again, so a test that presses repeatedly has to land them in
// between.
class PairRackTest : public LaunchersWorld {
 protected:
  PairRackTest() {
    Entity& rack = launcherEntity();
    right = &world.createEntity("Right Rail", &rack);
    right->transform().setLocalPosition(Vec3(1.5f, 0.0f, 1.0f));
    // The rails' right axis is the rack's nose: the push goes along it.
    right->transform().setLocalRotation(fromEuler(Vec3(0.0f, -90.0f, 0.0f)));
    left = &world.createEntity("Left Rail", &rack);
    left->transform().setLocalPosition(Vec3(-1.5f, 0.0f, 1.0f));
    launcher = &rack.addComponent<Multi_M_S>();
    launcher->Roketi = &missileTemplate("M");
    launcher->berrelR = right;
    launcher->berrelL = left;
    launcher->M_countText = &world.createEntity("Count").addComponent<Label>();
  }

  // Puts every missile back on the rack, as their own components do once they burst.
  void landAll() {
    for (std::size_t i = 0; i < launcher->Roketlist.size(); ++i) {
      // Hiding a missile, rather than destroying it, keeps its entry in the pool for the next
      // press.
      if (Rigidbody* copy = launcher->Roketlist.at(i)) copy->entity().setActive(false);
    }
  }

  Multi_M_S* launcher = nullptr;
  Entity* right = nullptr;
  Entity* left = nullptr;
};

TEST_F(PairRackTest, OnePressLaunchesTheWholePoolOfFourAsTwoPairs) {
  step(1, kFrame);
  launcher->shoot();
  EXPECT_EQ(inAir("M"), 4u);
  int onRight = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // No frame runs between the press and this check, so the missiles still sit exactly on their
    // rails and positions can be compared for equality.
    const Vec3 at = launcher->Roketlist.at(i)->entity().transform().position();
    onRight += at == right->transform().position() ? 1 : 0;
    EXPECT_TRUE(at == right->transform().position() || at == left->transform().position());
  }
  // Each missile is on one rail or the other, so two on the right leaves two on the left.
  EXPECT_EQ(onRight, 2);
  // One press costs one from the load of ten, though four missiles leave: 10 - 1 = 9.
  EXPECT_EQ(launcher->M_count, 9);
  EXPECT_EQ(launcher->M_countText->text, "9");
  EXPECT_EQ(launcher->ccount, 0);

  step(1, kFrame);
  const Vec3 v = launcher->Roketlist.at(1)->velocity();
  EXPECT_GT(v.z, 1.0f) << "pushed along the right rail's right axis";
  // The left rail is not turned, so a push along its right axis would show up here as sideways
  // speed.
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);

  // Nothing is on the rails now: a press spends nothing.
  launcher->shoot();
  // Mcount counts the presses that launched something, so it stays at 1.
  EXPECT_EQ(launcher->Mcount, 1);
  EXPECT_EQ(launcher->M_count, 9);
}

TEST_F(PairRackTest, TheEleventhPressOfALoadOfTenLaunchesNothing) {
  step(1, kFrame);
  for (int press = 0; press < 10; ++press) {
    // Without this the second press would find the pool still in the air and launch nothing.
    landAll();
    launcher->shoot();
    ASSERT_EQ(inAir("M"), 4u) << "press " << press + 1;
  }
  landAll();
  launcher->shoot();
  EXPECT_EQ(inAir("M"), 0u);
  // The refused press changes neither counter: ten stay spent and the remainder stops at 0 instead
  // of going below it.
  EXPECT_EQ(launcher->Mcount, 10);
  EXPECT_EQ(launcher->M_count, 0);
}

TEST_F(PairRackTest, AnOddPoolLaunchesItsLastMissileAlone) {
  // This has to be set before the first frame, when the pool is sized from it.
  launcher->Mes_count = 3;
  step(1, kFrame);
  ASSERT_EQ(launcher->Roketlist.size(), 3u);
  launcher->shoot();
  EXPECT_EQ(inAir("M"), 3u);
  // Three missiles make one pair and a single, and the single at index 2 takes the right rail.
  EXPECT_EQ(launcher->Roketlist.at(2)->entity().transform().position(),
            right->transform().position());
}

class RippleRackTest : public LaunchersWorld {
 protected:
  RippleRackTest() {
    Entity& rack = launcherEntity();
    for (float x : {1.0f, -1.0f}) {
      Entity& point = world.createEntity("Point", &rack);
      point.transform().setLocalPosition(Vec3(x, -0.5f, 1.0f));
      points.push_back(&point);
    }
    launcher = &rack.addComponent<MissileCS>();
    launcher->missileObj = &missileTemplate("M");
    // Each round launches one missile from each of these two points.
    launcher->bulletpos = {points[0], points[1]};
    // The three clips carry no content. The tests tell them apart by address, through lastSound.
    launcher->shotSound = shot;
    launcher->emptySound = empty;
    launcher->reloadSound = reload;
    step(5, kFrame);
  }

  MissileCS* launcher = nullptr;
  std::vector<Entity*> points;
  std::shared_ptr<AudioClip> shot = std::make_shared<AudioClip>();
  std::shared_ptr<AudioClip> empty = std::make_shared<AudioClip>();
  std::shared_ptr<AudioClip> reload = std::make_shared<AudioClip>();
};

TEST_F(RippleRackTest, HeldForASecondItLaunchesSixPairs) {
  launcher->SetTriggerState(true);
  EXPECT_EQ(inAir("M"), 2u) << "a pair at the press";
  // The next pair would be due at 1.08 s, beyond these fifty frames, so the total is one pair at
  // the press plus five: 12 missiles.
  step(50, kFrame);  // at 0.18, 0.36, 0.54, 0.72 and 0.90 s
  EXPECT_EQ(inAir("M"), 12u);
  // A round is a pair, not a missile: six pairs take the count from 40 to 34.
  EXPECT_EQ(launcher->bulletCount, 34);
  EXPECT_EQ(launcher->lastSound(), shot.get());

  launcher->SetTriggerState(false);
  step(50, kFrame);
  EXPECT_EQ(inAir("M"), 12u);
}

TEST_F(RippleRackTest, AnEmptyRackClicksUntilReloaded) {
  struct Case {
    const char* name;
    bool unlimited;
    int count;
    std::size_t launched;
    int countAfter;
  };
  // launched counts missiles, so a single last round gives 2. With unlimited ammunition a count of
  // 0 still fires and stays at 0.
  const Case cases[] = {
      {"empty", false, 0, 0, 0},
      {"last round", false, 1, 2, 0},
      {"unlimited", true, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Missiles from the earlier cases are still flying, so each case compares against the number
    // already in the air.
    const std::size_t before = inAir("M");
    launcher->unlimitedAmmo = c.unlimited;
    launcher->bulletCount = c.count;
    step(10, kFrame);  // past the interval since the last shot
    launcher->FireBullet();
    EXPECT_EQ(inAir("M") - before, c.launched);
    EXPECT_EQ(launcher->bulletCount, c.countAfter);
    EXPECT_EQ(launcher->lastSound(), c.launched ? shot.get() : empty.get());
  }
  // The last case left unlimited ammunition on and the count at 0, so the reload starts from an
  // empty rack.
  launcher->unlimitedAmmo = false;
  launcher->Reload();
  EXPECT_EQ(launcher->bulletCount, launcher->bulletCapacity);
  EXPECT_EQ(launcher->lastSound(), reload.get());
}

}  // namespace
}  // namespace rs::testing
