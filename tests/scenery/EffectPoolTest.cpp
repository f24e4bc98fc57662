/*
 * Exercises a pool that makes its copies of an effect template once and then shows, hides and
 * reuses them. Play() places a copy and returns it, so comparing the returned pointers tells a
 * reused copy from another one, while busyCount() follows how many are still running. The last
 * test runs the same template without a pool, where the copy has to remove itself.
 */
#include "SceneryFixture.h"
#include "scenery/EffectPool.h"

namespace rs::testing {
namespace {

class EffectPoolTest : public SceneryWorld {
 protected:
  // The fields are set while the holder is inactive, so the pool does not start without its effect
  // and size. The step after activation lets it make the copies that callers count at once.
  EffectPool& pool(Entity& effect, int size) {
    Entity& holder = world.createEntity("Pool");
    holder.setActive(false);
    EffectPool& p = holder.addComponent<EffectPool>();
    p.effect = &effect;
    p.size = size;
    holder.setActive(true);
    step();
    return p;
  }
};

TEST_F(EffectPoolTest, MakesHiddenCopiesOnStartAndShowsAFreeOneWherePlayed) {
  Entity& splash = effectTemplate("Splash", 1.0f);
  EffectPool& p = pool(splash, 3);
  ASSERT_EQ(p.copyCount(), 3);
  EXPECT_EQ(p.busyCount(), 0);

  Entity* shown = p.Play(Vec3(5.0f, 0.0f, 7.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->activeInHierarchy());
  EXPECT_EQ(shown->transform().position(), Vec3(5.0f, 0.0f, 7.0f));
  EXPECT_TRUE(shown->getComponent<ParticleSystem>()->isPlaying());
  EXPECT_EQ(p.busyCount(), 1);
  Entity* second = p.Play(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_NE(second, shown);
  EXPECT_EQ(p.busyCount(), 2);
}

TEST_F(EffectPoolTest, ACopyHidesAfterItsLifetimeAndIsUsedAgain) {
  Entity& splash = effectTemplate("Splash", 0.5f);
  EffectPool& p = pool(splash, 1);
  Entity* first = p.Play(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  seconds(0.4f);
  EXPECT_EQ(p.busyCount(), 1);
  // The waits add up to 0.6 seconds, past the 0.5 lifetime. The copy must be hidden but not
  // destroyed, since the pool hands the same entity out again below.
  seconds(0.2f);
  EXPECT_EQ(p.busyCount(), 0);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(first->destroyPending());
  EXPECT_EQ(p.Play(Vec3(1.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f)), first);
}

TEST_F(EffectPoolTest, WithEveryCopyBusyTheOldestIsCutShortAndRestarted) {
  Entity& splash = effectTemplate("Splash", 5.0f);
  EffectPool& p = pool(splash, 2);
  Entity* a = p.Play(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  step(3);
  Entity* b = p.Play(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  step(3);
  // Both copies are still within their 5 seconds, so none is free. The pool takes a, which was
  // played three frames before b, and moves it to x = 9.
  Entity* c = p.Play(Vec3(9.0f, 0.0f, 0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(a->transform().position().x, 9.0f);
  // The reused copy runs its full lifetime from now, with a fresh burst.
  step();
  EXPECT_EQ(a->getComponent<ParticleSystem>()->particleCount(), 10u);
  seconds(4.8f);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(EffectPoolTest, PoolsAreFoundByTemplateAndGoneWithTheScene) {
  Entity& splash = effectTemplate("Splash", 1.0f);
  Entity& shards = effectTemplate("Shards", 1.0f);
  EXPECT_EQ(EffectPool::Find(&splash), nullptr);
  EffectPool& made = EffectPool::Obtain(world, splash, 4);
  EXPECT_EQ(made.copyCount(), 4);
  EXPECT_EQ(EffectPool::Find(&splash), &made);
  // Asking again with another size returns the existing pool rather than making a second one for
  // the same template.
  EXPECT_EQ(&EffectPool::Obtain(world, splash, 9), &made);
  EXPECT_EQ(EffectPool::Find(&shards), nullptr);
  world.clear();
  // Find() is given no world, so a pool still registered after clear() would turn up here.
  EXPECT_EQ(EffectPool::Find(&splash), nullptr);
}

TEST_F(EffectPoolTest, PlayingFromAFullPoolCopiesNothing) {
  Entity& splash = effectTemplate("Splash", 0.1f);
  EffectPool& p = EffectPool::Obtain(world, splash, 3);
  step();
  // Counted after the pool has made its copies, so a difference later could only come from the
  // plays. Twenty plays on three copies force reuse many times over.
  const std::size_t before = world.entityCount();
  for (int i = 0; i < 20; ++i) {
    p.Play(Vec3(static_cast<float>(i)), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    step(2);
  }
  EXPECT_EQ(world.entityCount(), before);
}

TEST_F(EffectPoolTest, ACopyMadeOutsideAPoolRemovesItself) {
  Entity& splash = effectTemplate("Splash", 0.3f);
  Entity& copy = world.instantiate(splash);
  copy.setActive(true);
  Ref<Entity> handle = copy;
  seconds(0.5f);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace rs::testing
