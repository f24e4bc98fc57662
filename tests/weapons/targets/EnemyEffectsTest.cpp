// The general target's health: hits per tag, the bar, the death and its rewards.

#include "weapons/targets/TargetFixture.h"
#include "platform/ui/Image.h"

namespace rs::testing {
namespace {

// Checks when a general target dies and what its death leaves behind: lost health, bar fill,
// bonus, kill count, pickups, wreck and explosion. A test builds targets with killable or target,
// sets their fields, runs a step so they start, then drops tagged shots into their triggers and
// lets time pass. Results are read from the target, the fixture's tally and mission counts, and
// the shared effect copies. A fatal hit starts a 0.7 s wait, so the checks fall before and after
// it.
class EnemyEffectsTest : public TargetWorld {
 protected:
  // Returns the target before a frame has run, so a test can still change its fields. Pickups are
  // wired here but isRewarded is not set; tests that count drops set it themselves.
  Enemy_Effects& killable(const Vec3& position) {
    Enemy_Effects& t = target<Enemy_Effects>(position);
    t.isKill = true;
    t.cash = cash;
    t.repair = repair;
    t.refill = refill;
    Entity& bar = world.createEntity("Bar", &t.entity());
    t.H_Bar = &bar.addComponent<Image>();
    return t;
  }
};

TEST_F(EnemyEffectsTest, DiesOnTheHitThatTakesItBelowZero) {
  struct Case {
    const char* tag;
    int hitsToDie;
  };
  // 15 bullets leave exactly 0, which still stands.
  const Case cases[] = {{"A", 16}, {"M", 7}, {"C", 4}, {"O", 4}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Targets stand 50 apart while a trigger is 4 wide, so shots at one case never touch another.
    Enemy_Effects& t = killable(Vec3(x += 50.0f, 0.0f, 0.0f));
    Ref<Entity> entity = &t.entity();
    step();
    const int bonusBefore = bonus();
    const int killsBefore = kills();
    hit(t, c.tag, c.hitsToDie - 1);
    // Waits longer than the 0.7 s death delay, so a death that came one hit early would show up
    // here.
    seconds(1.0f);
    ASSERT_TRUE(entity);
    EXPECT_GE(t.Maxhealth, 0.0f);
    EXPECT_EQ(bonus(), bonusBefore);
    hit(t, c.tag);
    // The fatal hit leaves exactly 0, not the negative remainder, so a further hit drops it below
    // zero again.
    EXPECT_EQ(t.Maxhealth, 0.0f);
    seconds(0.5f);
    EXPECT_TRUE(entity) << "the death waits 0.7 s";
    seconds(0.5f);
    EXPECT_FALSE(entity);
    EXPECT_EQ(bonus(), bonusBefore + 50);
    EXPECT_EQ(kills(), killsBefore + 1);
  }
}

TEST_F(EnemyEffectsTest, BombCostsTheWarheadAmountButLowersTheBarByItsOwn) {
  Enemy_Effects& t = killable(Vec3(0.0f));
  step();
  hit(t, "O");
  EXPECT_FLOAT_EQ(t.Maxhealth, 20.0f);
  // The two amounts differ for a bomb: health falls by 10, from 30 to 20, but the bar value by
  // 8/30, to about 0.73. The bullet below takes 2 from both, giving 18 and 1 - 10/30.
  EXPECT_FLOAT_EQ(t.a, 1.0f - 8.0f / 30.0f);
  EXPECT_FLOAT_EQ(t.H_Bar->fillAmount, t.a);
  // The bar runs on its own value, and once empty it stays empty.
  t.H_Bar->fillAmount = 0.0f;
  hit(t, "A");
  EXPECT_FLOAT_EQ(t.a, 1.0f - 10.0f / 30.0f);
  EXPECT_EQ(t.H_Bar->fillAmount, 0.0f);
  // Unknown tags change nothing.
  hit(t, "B");
  hit(t, "G");
  EXPECT_FLOAT_EQ(t.Maxhealth, 18.0f);
}

TEST_F(EnemyEffectsTest, SupplyCrateHasNoBar) {
  Enemy_Effects& crate = target<Enemy_Effects>(Vec3(0.0f));
  crate.issupply = true;
  step();
  hit(crate, "C", 4);
  EXPECT_EQ(crate.a, 1.0f);
  seconds(1.0f);
  EXPECT_EQ(bonus(), 50);
}

TEST_F(EnemyEffectsTest, FurtherDeathsDuringTheWaitGivePickupsAndBonusesButOneKill) {
  // A blast touching the target twice at once; and a target whose death removes another
  // entity, so it stays to be hit again during the wait.
  Enemy_Effects& blasted = killable(Vec3(0.0f));
  Enemy_Effects& guard = killable(Vec3(50.0f, 0.0f, 0.0f));
  Entity& post = world.createEntity("Post");
  guard.isparent = false;
  guard.parrentobj = &post;
  for (Enemy_Effects* t : {&blasted, &guard}) t->isRewarded = true;
  step();
  // Set after the first step, so this roll stands when the deaths come and both targets drop cash.
  blasted.range = guard.range = 10;  // cash
  hit(blasted, "C", 3);
  // Three hits leave it standing. Both colliders of the blast arrive in one step and both count as
  // a death: two pickups and 2 x 50 bonus, but one kill.
  hitTogether(blasted, "C", 2);
  seconds(1.0f);
  EXPECT_EQ(copiesOf(*cash), 2);
  EXPECT_EQ(bonus(), 100);
  EXPECT_EQ(kills(), 1);

  hit(guard, "C", 4);
  seconds(0.3f);
  // 0.3 s is inside the 0.7 s wait, so this is a second death of a target already dying.
  hit(guard, "C");
  seconds(1.0f);
  EXPECT_EQ(copiesOf(*cash), 4);
  EXPECT_EQ(bonus(), 200);
  EXPECT_EQ(kills(), 2);
}

TEST_F(EnemyEffectsTest, DeathShowsTheWreckTheExplosionAndRemovesTheRightEntity) {
  Entity& explosion = sceneExplosion();
  Entity& site = world.createEntity("Site");
  Enemy_Effects& t = killable(Vec3(10.0f, 0.0f, 0.0f));
  t.entity().setParent(&site);
  t.isparent = false;
  t.parrentobj = &site;
  Entity& wreck = world.createEntity("Wreck");
  wreck.setActive(false);
  t.Destoyed_object = &wreck;
  Ref<Entity> siteRef = &site;
  step();
  EXPECT_EQ(t.Bigexplo.get(), &explosion) << "found by its tag";
  hit(t, "C", 4);
  seconds(1.0f);
  EXPECT_FALSE(siteRef);
  EXPECT_TRUE(wreck.activeSelf());
  EffectCopies& copies = *EffectCopies::instance;
  EXPECT_EQ(copies.shownOf(explosion), 1u);
  seconds(4.0f);
  EXPECT_EQ(copies.shownOf(explosion), 1u);
  // The checks fall about 5 s and 6 s after the fatal hit. With the 0.7 s wait first, five seconds
  // of explosion end at about 5.7 s, between them.
  seconds(1.0f);
  EXPECT_EQ(copies.shownOf(explosion), 0u) << "gone 5 s after the death";
  EXPECT_TRUE(explosion.activeSelf()) << "the scene's own stays";
}

TEST_F(EnemyEffectsTest, RewardRollPicksThePickup) {
  struct Case {
    int roll;
    Entity* pickup;
  };
  // Both sides of each boundary: 25 is the last roll for cash, 26 to 41 give repair, and 42 starts
  // refill.
  const Case cases[] = {{0, cash},    {25, cash},   {26, repair},
                        {41, repair}, {42, refill}, {43, refill}};
  Enemy_Effects& t = killable(Vec3(5.0f, 0.0f, 0.0f));
  t.entity().transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    Entity& expected = *c.pickup;
    const int before = copiesOf(expected);
    t.OnGameRewards(c.roll);
    EXPECT_EQ(copiesOf(expected), before + 1);
    // The total must grow by one per roll, so a roll cannot also drop a second kind: after 26, the
    // third case, it is 3.
    EXPECT_EQ(copiesOf(*cash) + copiesOf(*repair) + copiesOf(*refill),
              static_cast<int>(&c - cases) + 1);
  }
  // At the target, lifted by the offset, turned like it.
  std::vector<Entity*> all;
  world.allEntities(all);
  // Relies on the list ending with the newest entity, the refill from roll 43.
  const Entity* drop = all.back();
  EXPECT_NEAR(drop->transform().position().y, 35.0f, 1e-4f);
  EXPECT_NEAR(drop->transform().position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(drop->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(EnemyEffectsTest, AbsentTallyAndSettingsAreSkipped) {
  // Both go before the target's first frame. The fixture's tally and settings pointers must not be
  // used after this, so bonus() and kills() are not called here.
  world.destroy(tally->entity());
  world.destroy(settings->entity());
  Enemy_Effects& t = killable(Vec3(0.0f));
  t.isRewarded = true;
  t.cash = nullptr;  // an empty pickup slot drops nothing
  step();
  t.range = 0;
  Ref<Entity> entity = &t.entity();
  hit(t, "C", 4);
  seconds(1.0f);
  EXPECT_FALSE(entity);
}

}  // namespace
}  // namespace rs::testing
