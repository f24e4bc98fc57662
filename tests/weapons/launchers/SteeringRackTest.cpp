// The player's steering racks: which enemy the single rack steers onto (ahead only), the
// forward push without one, only the newest missile steered, the load running out, a rack
// with no template, and the twin rack's second launch half a second later.

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "weapons/launchers/HeliMessile.h"
#include "weapons/launchers/LaunchersFixture.h"
#include "weapons/launchers/MissileSteering.h"
#include "weapons/launchers/Multimissile.h"

namespace rs::testing {
namespace {

// Away from the world's origin, where the racks' blend of positions runs all but straight.
const Vec3 kRack(200.0f, 40.0f, 300.0f);

// Sets up the single rack at kRack, nose along +z, with its muzzle two units ahead. The tests
// place enemies relative to kRack, let the rack scan for a few frames, press, and follow the
// newest missile through Roket.
class HeliMessileTest : public LaunchersWorld {
 protected:
  HeliMessileTest() {
    Entity& rack = launcherEntity();
    rack.transform().setPosition(kRack);
    Entity& muzzle = world.createEntity("Muzzle", &rack);
    muzzle.transform().setLocalPosition(Vec3(0.0f, 0.0f, 2.0f));
    launcher = &rack.addComponent<HeliMessile>();
    launcher->M = data;
    launcher->Messaile = &missileTemplate("M");
    launcher->berrel = &muzzle;
    launcher->M_countText = &world.createEntity("Count").addComponent<Label>();
  }

  HeliMessile* launcher = nullptr;
};

TEST_F(HeliMessileTest, SteersOnlyOntoAnEnemyAheadAndPushesForwardOtherwise) {
  struct Case {
    const char* where;
    Vec3 offset;
    bool steered;
  };
  // Ahead is judged along the rack's nose, +z here. The abeam enemy has no forward offset at all,
  // so the boundary itself counts as not ahead.
  const Case cases[] = {
      {"ahead", Vec3(10.0f, 0.0f, 40.0f), true},
      {"behind", Vec3(0.0f, 0.0f, -20.0f), false},
      {"abeam", Vec3(15.0f, 0.0f, 0.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Entity& enemy = tagged("Enemy", "E", kRack + c.offset);
    step(6, kFrame);  // past the first scan
    EXPECT_EQ(launcher->closest.get() != nullptr, c.steered);

    launcher->shoot();
    Rigidbody* missile = launcher->Roket.get();
    ASSERT_NE(missile, nullptr);
    const Vec3 start = missile->entity().transform().position();
    const float before = glm::length(enemy.transform().position() - start);
    // Twenty-five frames are half a second, in which a steered missile must cover more than half
    // the gap.
    step(25, kFrame);
    const Vec3 now = missile->entity().transform().position();
    const float after = glm::length(enemy.transform().position() - now);
    if (c.steered) {
      EXPECT_LT(after, before * 0.5f) << "drawn toward the enemy";
      const Vec3 nose = missile->entity().transform().forward();
      // A dot product of 0.99 allows about 8 degrees. The offset is measured from the rack rather
      // than from the moving missile, so the two directions do not match exactly.
      EXPECT_GT(glm::dot(nose, glm::normalize(c.offset)), 0.99f) << "turned to face it";
    } else {
      // Pushed along the rack's nose, never toward the enemy beside or behind it.
      EXPECT_GT(missile->velocity().z, 5.0f);
      // With the abeam enemy at x +15, any pull toward it would appear as sideways speed. For the
      // enemy behind, the forward speed above is the telling check.
      EXPECT_NEAR(missile->velocity().x, 0.0f, 1e-3f);
      EXPECT_GT(now.z, start.z);
    }
    // Both go at once, so the next case's scan cannot pick up this enemy.
    world.destroyImmediate(enemy);
    world.destroyImmediate(missile->entity());
  }
}

TEST_F(HeliMessileTest, AMissileThatLosesItsTargetFliesOnAlongTheNoseAndStillGoes) {
  struct Case {
    const char* how;
    bool destroyed;  // else the enemy slips behind the rack
  };
  for (const Case& c : {Case{"enemy destroyed", true}, Case{"enemy slipped behind", false}}) {
    SCOPED_TRACE(c.how);
    // The enemy stands 20 units to the left, so steering shows as a drop in x and the later
    // straight flight as no sideways speed.
    Entity& enemy = tagged("Enemy", "E", kRack + Vec3(-20.0f, 0.0f, 80.0f));
    step(6, kFrame);
    launcher->shoot();
    // A Ref is held instead of a pointer, because the missile may go while the frames run and the
    // test has to be able to notice that.
    const Ref<Rigidbody> missile = launcher->Roket;
    step(10, kFrame);
    ASSERT_TRUE(missile);
    const Vec3 steeredTo = missile->entity().transform().position();
    EXPECT_LT(steeredTo.x, kRack.x - 1.0f) << "it was being steered";

    if (c.destroyed) {
      world.destroy(enemy);
    } else {
      // The enemy still exists but is now behind the nose, so the rack must drop it just as it
      // drops a destroyed one.
      enemy.transform().setPosition(kRack + Vec3(0.0f, 0.0f, -30.0f));
    }
    step(30, kFrame);
    ASSERT_TRUE(missile);
    // Both ways of losing the target end the same: closest reads empty and the missile gets the
    // forward push instead.
    EXPECT_FALSE(launcher->closest);
    const Vec3 v = missile->velocity();
    EXPECT_GT(v.z, 5.0f) << "pushed along the rack's nose";
    EXPECT_NEAR(v.x, 0.0f, 1e-3f) << "not toward where the enemy is or was";
    EXPECT_GT(missile->entity().transform().position().z, steeredTo.z);

    step(120, kFrame);  // 3.3 s since the launch
    EXPECT_FALSE(flying(missile)) << "put away after destroytime all the same";
    // In the other case the enemy has already been destroyed, and the reference to it must not be
    // used again.
    if (!c.destroyed) world.destroyImmediate(enemy);
  }
}

TEST_F(HeliMessileTest, SteersTheNewestMissileOnlyAndEachGoesAfterDestroytime) {
  Entity& enemy = tagged("Enemy", "E", kRack + Vec3(20.0f, 0.0f, 60.0f));
  step(6, kFrame);
  launcher->shoot();
  Rigidbody* first = launcher->Roket.get();
  step(10, kFrame);
  // This press makes Roket name the second missile, and the rack steers whichever missile Roket
  // names.
  launcher->shoot();
  Rigidbody* second = launcher->Roket.get();
  ASSERT_NE(first, second);

  // The first missile's place is noted after the second launch. It must barely move over the next
  // ten frames, while the second closes on the enemy.
  const Vec3 left = first->entity().transform().position();
  const float secondBefore =
      glm::length(enemy.transform().position() - second->entity().transform().position());
  step(10, kFrame);
  EXPECT_LT(glm::length(first->entity().transform().position() - left), 1e-3f)
      << "the earlier missile keeps its own way";
  EXPECT_LT(glm::length(enemy.transform().position() - second->entity().transform().position()),
            secondBefore);

  // Fired at 0.12 s and 0.32 s; each lives three seconds.
  step(135, kFrame);  // 3.22 s
  // The first missile was due to go at 3.12 s and the second at 3.32 s, so exactly one is left at
  // 3.22 s. The fifteen frames that follow reach 3.52 s, past both.
  EXPECT_EQ(inAir("M"), 1u);
  step(15, kFrame);
  EXPECT_EQ(inAir("M"), 0u);
  EXPECT_FALSE(flying(launcher->Roket)) << "a missile put away reads as gone";
  step(5, kFrame);  // and steering nothing is harmless
}

TEST_F(HeliMessileTest, TheLoadRunsOutAndTheButtonIsThenIgnored) {
  // The load is taken from the data during the first frame, so a change must come before it.
  data->Megsize = 3;
  step(1, kFrame);
  EXPECT_EQ(launcher->M_count, 3);
  // Five presses without a frame between them: three launch and use up the load, two are ignored.
  // The counters must stop at 3 spent and 0 left.
  for (int press = 0; press < 5; ++press) launcher->shoot();
  step(1, kFrame);
  EXPECT_EQ(inAir("M"), 3u);
  EXPECT_EQ(launcher->Mcount, 3);
  EXPECT_EQ(launcher->M_count, 0);
  EXPECT_EQ(launcher->M_countText->text, "0");
  EXPECT_EQ(HeliMessile::instance.get(), launcher);
}

TEST_F(HeliMessileTest, WithoutATemplateAPressSpendsNothingAndIsToldOnce) {
  launcher->Messaile = nullptr;
  step(1, kFrame);
  // The log is measured after the first frame, so that anything written at start-up is not counted
  // against the presses.
  const std::size_t before = world.log().lines().size();
  launcher->shoot();
  launcher->shoot();
  step(1, kFrame);
  EXPECT_EQ(launcher->Mcount, 0);
  EXPECT_EQ(launcher->M_count, data->Megsize);
  const auto& lines = world.log().lines();
  // Two presses add a single line: the missing template is reported once, not per press.
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_NE(lines.back().find("Rack"), std::string::npos) << lines.back();
}

// Sets up the twin rack with a barrel 1.5 units to either side. One press sends the first missile,
// held in Roket, and a delayed second one, held in Roket1.
class MultimissileTest : public LaunchersWorld {
 protected:
  MultimissileTest() {
    Entity& rack = launcherEntity();
    rack.transform().setPosition(kRack);
    Entity& right = world.createEntity("Right", &rack);
    right.transform().setLocalPosition(Vec3(1.5f, 0.0f, 1.0f));
    Entity& left = world.createEntity("Left", &rack);
    left.transform().setLocalPosition(Vec3(-1.5f, 0.0f, 1.0f));
    crosshair = &world.createEntity("Crosshair");
    launcher = &rack.addComponent<Multimissile>();
    launcher->m = data;
    launcher->Messaile = &missileTemplate("M");
    launcher->berrel = &right;
    launcher->berrel1 = &left;
    launcher->crosshair = crosshair;
  }

  Multimissile* launcher = nullptr;
  Entity* crosshair = nullptr;
};

TEST_F(MultimissileTest, TheSecondMissileLeavesHalfASecondLaterAndBothAreSteered) {
  Entity& enemy = tagged("Enemy", "E", kRack + Vec3(-30.0f, 0.0f, -50.0f));  // behind is fine
  step(6, kFrame);
  // The crosshair was created shown, so the rack itself has hidden it by now.
  EXPECT_FALSE(crosshair->activeSelf());
  EXPECT_EQ(launcher->M_count, data->Megsize);
  launcher->shoot();
  step(1, kFrame);
  EXPECT_EQ(inAir("M"), 1u);
  // The checks bracket the half second: 24 frames after the press is 0.48 s with one missile out,
  // and 26 frames is 0.52 s with both.
  step(23, kFrame);  // 0.48 s
  EXPECT_EQ(inAir("M"), 1u);
  EXPECT_FALSE(launcher->Roket1);
  step(2, kFrame);  // 0.52 s
  EXPECT_EQ(inAir("M"), 2u);
  ASSERT_TRUE(launcher->Roket1);
  // The pair costs one from the load, although two missiles have left.
  EXPECT_EQ(launcher->Mcount, 1);
  EXPECT_EQ(launcher->M_count, data->Megsize - 1);

  const Vec3 target = enemy.transform().position();
  // Distances are taken once both missiles are out, and each must shrink over the next ten frames,
  // so steering one alone would not pass.
  const float first = glm::length(target - launcher->Roket->entity().transform().position());
  const float second = glm::length(target - launcher->Roket1->entity().transform().position());
  step(10, kFrame);
  EXPECT_LT(glm::length(target - launcher->Roket->entity().transform().position()), first);
  EXPECT_LT(glm::length(target - launcher->Roket1->entity().transform().position()), second);

  // The rack removes the first after destroytime; the second is its own components' to remove.
  step(150, kFrame);
  // By now 186 frames, or 3.72 s, have passed since the press, and the second missile has itself
  // flown for about 3.2 s.
  EXPECT_EQ(inAir("M"), 1u);
  EXPECT_FALSE(flying(launcher->Roket));
  EXPECT_TRUE(flying(launcher->Roket1));
}

TEST_F(MultimissileTest, WithoutATargetTheMissilesArePushedAlongTheNose) {
  launcher->shoot();
  // Forty frames are 0.8 s, so the second missile, out at half a second, has been flying for about
  // 0.3 s.
  step(40, kFrame);
  ASSERT_TRUE(launcher->Roket);
  ASSERT_TRUE(launcher->Roket1);
  EXPECT_GT(launcher->Roket->velocity().z, 5.0f);
  EXPECT_NEAR(launcher->Roket->velocity().x, 0.0f, 1e-3f);
  // Only the first receives the push each frame; the second only its one at launch.
  EXPECT_LT(launcher->Roket1->velocity().z, launcher->Roket->velocity().z);
}

}  // namespace
}  // namespace rs::testing
