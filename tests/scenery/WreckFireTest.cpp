/*
 * Checks the life of a wreck's fire: nothing while the wreck is hidden, flames and smoke once it
 * is shown, then smoke alone, thinning until it stops. unit() supplies the hidden wreck, and
 * setting it active stands for the unit's death and starts the clock. Effects may be children of
 * the wreck, used as they are, or outside templates, which WreckFire copies beneath it.
 */
#include <vector>

#include "SceneryFixture.h"
#include "scenery/WreckFire.h"

namespace rs::testing {
namespace {

class WreckFireTest : public SceneryWorld {
 protected:
  // A looping emitter, as the fire and smoke effects are.
  ParticleSystem& emitter(Entity& e, float rate) {
    auto& p = e.addComponent<ParticleSystem>();
    p.looping = true;
    // With no burst, particles come from the rate alone, so their number follows the time the
    // emitter has run.
    p.burstCount = 0;
    p.rateOverTime = rate;
    p.maxParticles = 200;
    return p;
  }

  // A unit with a hidden wreck, shown when it dies.
  Entity& unit() {
    Entity& root = world.createEntity("Tank");
    Entity& wreck = world.createEntity("Wreck", &root);
    wreck.setActive(false);
    return wreck;
  }
};

TEST_F(WreckFireTest, TheWreckBurnsForItsDurationThenItsSmokeThinsOutAndStops) {
  Entity& wreck = unit();
  Entity& fireEntity = world.createEntity("Fire", &wreck);
  Entity& smokeEntity = world.createEntity("Smoke", &wreck);
  Entity& secondFire = world.createEntity("Fire 2", &wreck);
  ParticleSystem& fire = emitter(fireEntity, 40.0f);
  ParticleSystem& fire2 = emitter(secondFire, 10.0f);
  ParticleSystem& smoke = emitter(smokeEntity, 20.0f);
  WreckFire& w = wreck.addComponent<WreckFire>();
  w.fire = {&fireEntity, &secondFire};
  w.smoke = {&smokeEntity};
  w.duration = 2.0f;
  w.fade = 2.0f;
  step(5);
  EXPECT_EQ(fire.particleCount(), 0u);  // not before the unit dies

  wreck.setActive(true);
  seconds(1.0f);
  EXPECT_TRUE(fire.isPlaying());
  EXPECT_TRUE(smoke.isPlaying());
  EXPECT_GT(fire.particleCount(), 20u);
  // This reaches 2.5 seconds: the flames ended at 2, and the smoke is half a second into its 2
  // second fade, so its rate lies between 0 and the 20 it began with.
  seconds(1.5f);
  EXPECT_FALSE(fire.isPlaying());
  EXPECT_FALSE(fire2.isPlaying());
  EXPECT_TRUE(smoke.isPlaying());
  EXPECT_GT(smoke.rateOverTime, 0.0f);
  EXPECT_LT(smoke.rateOverTime, 20.0f);
  // At 4.5 seconds both the duration and the fade, 4 together, have passed.
  seconds(2.0f);
  EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(WreckFireTest, TemplatesAreCopiedUnderTheWreckOnceAndRelitWhenItIsShownAgain) {
  Entity& fireTemplate = world.createEntity("Fire Template");
  fireTemplate.setActive(false);
  emitter(fireTemplate, 30.0f);
  Entity& wreck = unit();
  WreckFire& w = wreck.addComponent<WreckFire>();
  w.fire = {&fireTemplate};
  w.duration = 1.0f;
  w.fade = 0.0f;
  wreck.setActive(true);
  step();
  ASSERT_TRUE(w.fire[0]);
  // WreckFire replaces the template in its own list with the copy, so the entry no longer points
  // at what the test put there.
  EXPECT_NE(w.fire[0].get(), &fireTemplate);
  EXPECT_TRUE(w.fire[0]->isDescendantOf(wreck));
  Entity* copy = w.fire[0].get();
  seconds(1.5f);
  EXPECT_FALSE(copy->getComponent<ParticleSystem>()->isPlaying());

  // Hiding and showing the wreck must relight the existing copy. The same pointer and a single
  // child show that no second one was made.
  wreck.setActive(false);
  wreck.setActive(true);
  step();
  EXPECT_EQ(w.fire[0].get(), copy);
  EXPECT_TRUE(copy->getComponent<ParticleSystem>()->isPlaying());
  EXPECT_EQ(wreck.children().size(), 1u);
}

}  // namespace
}  // namespace rs::testing
