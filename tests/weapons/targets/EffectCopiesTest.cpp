// The effect free list: copies made once and reused, and nothing left shown after its time.

#include "weapons/targets/TargetFixture.h"

namespace rs::testing {
namespace {

using EffectCopiesTest = TargetWorld;

TEST_F(EffectCopiesTest, ReusesHiddenCopiesAndHidesThemWhenTheirTimeIsUp) {
  Entity& source = sceneExplosion();
  step();
  EffectCopies& copies = EffectCopies::of(*tally);
  // Three at once need three copies.
  for (int i = 0; i < 3; ++i) {
    copies.show(source, Vec3(10.0f * i, 0.0f, 0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), 2.0f);
  }
  EXPECT_EQ(copies.copiesOf(source), 3u);
  EXPECT_EQ(copies.shownOf(source), 3u);
  seconds(2.1f);
  EXPECT_EQ(copies.shownOf(source), 0u) << "hidden, not removed";
  EXPECT_EQ(copies.copiesOf(source), 3u);

  // Later ones take the hidden copies, at their own pose, and make no more.
  const Quat turned = fromEuler(Vec3(0.0f, 45.0f, 0.0f));
  for (int round = 0; round < 5; ++round) {
    Entity& shown = copies.show(source, Vec3(1.0f, 2.0f, 3.0f), turned, 1.0f);
    EXPECT_TRUE(shown.activeInHierarchy());
    EXPECT_NEAR(glm::length(shown.transform().position() - Vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(shown.transform().eulerAngles().y, 45.0f, 1e-3f);
    seconds(1.1f);
  }
  EXPECT_EQ(copies.copiesOf(source), 3u);
  EXPECT_EQ(copies.shownOf(source), 0u);
  EXPECT_TRUE(source.activeSelf());
}

TEST_F(EffectCopiesTest, CopyDestroyedElsewhereIsMadeAgain) {
  Entity& source = world.createEntity("Splash");
  EffectCopies& copies = EffectCopies::of(*tally);
  Entity& first = copies.show(source, Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), 1.0f);
  world.destroy(first);
  step();
  Entity& again = copies.show(source, Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), 1.0f);
  EXPECT_NE(&again, &source);
  EXPECT_EQ(copies.copiesOf(source), 1u);
  EXPECT_EQ(copies.shownOf(source), 1u);
}

}  // namespace
}  // namespace rs::testing
