// Soldiers, trees, destructible props, explosive props and the scene's explosion entity.

#include "platform/render/Animation.h"
#include "scenery/SinkingWreck.h"
#include "weapons/targets/TargetFixture.h"
#include "weapons/targets/EnemySoldier.h"
#include "weapons/targets/TriggerExplosion.h"
#include "weapons/targets/treedestruction.h"

namespace rs::testing {
namespace {

using SmallTargetsTest = TargetWorld;

// Enemy soldiers are hurt by A, M, C and O, friendly ones by cm, B and R; a shot from their own
// side costs nothing. Unlike the general target, a soldier dies at exactly 0: A takes all 5
// health.
TEST_F(SmallTargetsTest, SoldiersTakeTheirSidesFireAndDieAtZero) {
  struct Case {
    bool isenemy;
    const char* tag;
    float healthLeft;  // of 5; 0 is dead for soldiers
  };
  const Case cases[] = {
      {true, "A", 0.0f},  {true, "M", 0.0f},  {true, "C", -5.0f}, {true, "O", -5.0f},
      {true, "B", 5.0f},  {true, "cm", 5.0f}, {false, "cm", 0.0f}, {false, "B", 0.0f},
      {false, "R", -5.0f}, {false, "A", 5.0f}, {false, "M", 5.0f},
  };
  float x = 0.0f;
  int deaths = 0;
  std::vector<std::pair<Ref<Entity>, bool>> soldiers;
  for (const Case& c : cases) {
    EnemySoldier& s = target<EnemySoldier>(Vec3(x += 20.0f, 0.0f, 0.0f));
    s.isenemy = c.isenemy;
    step();
    // The death waits about 2 s, so the soldier can still be read after the fatal hit. Its health
    // is not raised back to 0: C leaves 5 - 10 = -5.
    hit(s, c.tag);
    EXPECT_EQ(s.Maxhealth, c.healthLeft) << c.isenemy << " " << c.tag;
    const bool dies = c.healthLeft <= 0.0f;
    deaths += dies ? 1 : 0;
    soldiers.emplace_back(&s.entity(), dies);
  }
  seconds(2.1f);
  // The handle goes empty when its entity is destroyed, so it must be empty for the dead and still
  // set for the others.
  for (const auto& [soldier, dies] : soldiers) EXPECT_EQ(!soldier, dies);
  // Seven of the eleven cases die, four enemies and three friendly soldiers, which makes 70.
  EXPECT_EQ(bonus(), 10 * deaths) << "friendly soldiers too";
  EXPECT_EQ(kills(), 0);
}

TEST_F(SmallTargetsTest, EachHitDuringTheWaitAddsAnotherBonus) {
  // A soldier hit twice at once; a tree, which stays, hit twice more while it waits.
  EnemySoldier& soldier = target<EnemySoldier>(Vec3(0.0f));
  EnemySoldier& tree = target<EnemySoldier>(Vec3(30.0f, 0.0f, 0.0f));
  // A tree outlives its own death, so it can be hit at about 0, 0.5 and 1 s, before the first 2 s
  // wait ends. Its three hits add 30 to the soldier's 20.
  tree.istree = true;
  step();
  hitTogether(soldier, "A", 2);
  seconds(2.1f);
  EXPECT_EQ(bonus(), 20);
  hit(tree, "A");
  seconds(0.5f);
  hit(tree, "A");
  seconds(0.5f);
  hit(tree, "C");
  seconds(2.1f);
  EXPECT_EQ(bonus(), 50);
}

TEST_F(SmallTargetsTest, TreeToppplesAndStays) {
  EnemySoldier& tree = target<EnemySoldier>(Vec3(0.0f, 5.0f, 0.0f));
  tree.istree = true;
  Entity& trunk = world.createEntity("Trunk", &tree.entity());
  Rigidbody& body = trunk.addComponent<Rigidbody>();
  // Gravity starts off, so the death must be what switches it on. The checks at 1 s and 2.1 s lie
  // on either side of the wait.
  body.useGravity = false;
  tree.tree = &body;
  step();
  hit(tree, "M");
  seconds(1.0f);
  EXPECT_FALSE(body.useGravity);
  seconds(1.1f);
  EXPECT_TRUE(body.useGravity);
  EXPECT_FALSE(tree.enabled());
  EXPECT_FALSE(tree.entity().destroyPending());
  EXPECT_EQ(bonus(), 10);
}

TEST_F(SmallTargetsTest, DestructiblePropIgnoresHitsOnceDestroyed) {
  treedestruction& prop = target<treedestruction>(Vec3(0.0f));
  prop.des = &prop.entity().addComponent<Animation>();
  step();
  hit(prop, "C", 3);
  EXPECT_EQ(prop.Maxhealth, 0.0f) << "0 still stands";
  hit(prop, "A");
  EXPECT_EQ(prop.Maxhealth, 0.0f) << "below 0 it is set to 0 and destroyed";
  // Health reads 0 both while the prop still stands and once it is destroyed, so the switched-off
  // component is what tells the two apart.
  seconds(0.8f);
  EXPECT_FALSE(prop.enabled());
  hit(prop, "C", 2);
  EXPECT_EQ(prop.Maxhealth, 0.0f);
  EXPECT_EQ(bonus(), 0);
  EXPECT_TRUE(prop.entity().activeSelf()) << "the prop stays";
}

TEST_F(SmallTargetsTest, FirstExplosionEntityStaysAndLaterOnesGo) {
  Ref<Entity> first = &sceneExplosion();
  // The count of explosion entities is class-wide, so the first gets a frame of its own before the
  // second exists, which settles which one stays.
  step();
  Ref<Entity> second = &sceneExplosion();
  step();
  // The second has lived just under 5 s here and just over 5 s after the next wait.
  seconds(4.9f);
  EXPECT_TRUE(second);
  seconds(0.2f);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  // A new level does not reset the count: its own explosion entity goes too.
  world.destroy(*first);
  step();
  Ref<Entity> nextLevels = &sceneExplosion();
  seconds(5.1f);
  EXPECT_FALSE(nextLevels);
}

TEST_F(SmallTargetsTest, ExplosivePropBlowsUpOnItsTagOnly) {
  Entity& ground = world.createEntity("Ground");
  ground.setTag("G");
  ground.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
  ground.addComponent<BoxCollider>().size = Vec3(100.0f, 1.0f, 100.0f);
  Entity& barrel = world.createEntity("Barrel");
  barrel.transform().setPosition(Vec3(0.0f, 0.6f, 0.0f));
  barrel.addComponent<BoxCollider>().size = Vec3(1.0f);
  auto& trigger = barrel.addComponent<TriggerExplosion>();
  trigger.mytag = "A";
  // The blast is a hidden child of the barrel, handed to the component through its child field.
  Entity& blast = world.createEntity("Blast", &barrel);
  blast.setActive(false);
  trigger.child = &blast;
  Ref<Entity> barrelRef = &barrel;

  Entity& shell = world.createEntity("Shell");
  shell.setTag("A");
  // The shell's underside starts at 2.7 and the barrel's top is at 1.1. Falling 1.6 takes nearly
  // 0.6 s at a gravity of 9.8, so it is still in the air at the 0.2 s check and has landed by 1.2
  // s.
  shell.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
  shell.addComponent<SphereCollider>().radius = 0.3f;
  shell.addComponent<Rigidbody>();
  // Resting on the ground it stays; the falling bullet sets it off.
  seconds(0.2f);
  EXPECT_TRUE(barrelRef);
  seconds(1.0f);
  EXPECT_FALSE(barrelRef);
}

TEST_F(SmallTargetsTest, WreckSinksAndGoes) {
  Entity& wreck = world.createEntity("Wreck");
  wreck.transform().setPosition(Vec3(0.0f, 1.0f, 0.0f));
  auto& sink = wreck.addComponent<SinkingWreck>();
  sink.depth = 10.0f;
  sink.duration = 4.0f;
  Ref<Entity> ref = &wreck;
  step();
  seconds(2.0f);
  ASSERT_TRUE(ref);
  // Half the time gives half the depth: 1 - 10 x 2 / 4 = -4. The tolerance covers a few steps of
  // sinking.
  EXPECT_NEAR(wreck.transform().position().y, -4.0f, 0.2f);
  seconds(2.1f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace rs::testing
