/*
 * Checks how a hull loses points, shows this on the HUD, gets repaired and dies in the way its
 * flags choose. The mission is built and stepped before each hull, which then finds its bar and
 * explosion there by itself. Damage comes as a hand-made contact or through TakeDemage, and
 * points, bar and flash can be read back at once. Entities are removed only as frames run, so the
 * tests of a death step before they look for what is left.
 */
#include "PlayerFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animation.h"
#include "platform/ui/Image.h"

namespace rs::testing {
namespace {

// A mission's HUD (health bar tagged "H", hidden hit flash), its settings and a scene
// explosion tagged "LL", with hulls spawned on top.
class Hull : public PlayerWorld {
 protected:
  Hull() { buildMission(); }

  // Empties the world and sets the mission up again, for tables of cases.
  void freshMission() {
    // Clearing the world makes hud, healthBar and mission invalid; buildMission sets all three
    // again. The helicopter data lies outside the world and survives.
    world.clear();
    buildMission();
  }

  void buildMission() {
    hud = &world.createEntity("HUD").addComponent<TestHud>();
    Entity& flash = world.createEntity("Hit Flash");
    hud->hit_image = &flash.addComponent<Image>();
    flash.setActive(false);
    Entity& bar = world.createEntity("Health Bar");
    bar.setTag("H");
    healthBar = &bar.addComponent<Image>();
    mission = &world.createEntity("Mission").addComponent<TestMission>();
    Entity& explosion = world.createEntity("Explosion");
    explosion.setTag("LL");
    // TestHud and TestMission register themselves in start(), which this frame runs, so both are
    // in place before a hull is made.
    step();
  }

  // The player's hull of `health` points, started.
  HeleHitEffects& playerHull(float health) {
    data->Health = health;
    Entity& root = world.createEntity("Player");
    root.setTag("P");
    root.addComponent<Rigidbody>().isKinematic = true;
    world.createEntity("Hull", &root).addComponent<BoxCollider>();
    HeleHitEffects& hull = root.addComponent<HeleHitEffects>();
    hull.h = data;
    step();
    return hull;
  }

  // Another entity's hull with the template's `health` points, started.
  HeleHitEffects& otherHull(float health) {
    Entity& root = world.createEntity("Enemy Helicopter");
    HeleHitEffects& hull = root.addComponent<HeleHitEffects>();
    // With both flags off and no helicopter data assigned, the hull starts from the points written
    // to Maxhealth and takes them as its full value, Maxdata, too.
    hull.IsGameplayer = false;
    hull.ishealth = false;
    hull.Maxhealth = health;
    step();
    return hull;
  }

  // A contact with something tagged `tag`, as the physics world reports it.
  void hit(HeleHitEffects& hull, const char* tag) {
    Entity& thing = world.createEntity(std::string("Shot ") + tag);
    thing.setTag(tag);
    thing.setActive(false);  // only its tag matters
    Collision contact;
    contact.collider = &thing.addComponent<BoxCollider>();
    contact.entity = &thing;
    // Calls the handler directly, so no physics step is needed and the loss of points can be read
    // on return.
    hull.onCollisionEnter(contact);
  }

  bool flashShown() const { return hud->hit_image->entity().activeSelf(); }

  int copiesNamed(const std::string& name) {
    std::vector<Entity*> all;
    world.allEntities(all);
    int n = 0;
    // An entity marked for destruction may still be listed, so it is left out. Spawned copies keep
    // their template's name, which is why the scene's own explosion already counts as one.
    for (Entity* e : all) n += e->name() == name && !e->destroyPending() ? 1 : 0;
    return n;
  }

  std::shared_ptr<Helicopter_data> data = std::make_shared<Helicopter_data>();
  TestHud* hud = nullptr;
  Image* healthBar = nullptr;
  TestMission* mission = nullptr;
};

TEST_F(Hull, PlayerStartsFullFromItsHelicopterDataAndRegisters) {
  HeleHitEffects& hull = playerHull(900.0f);
  EXPECT_FLOAT_EQ(hull.Maxhealth, 900.0f);
  EXPECT_FLOAT_EQ(hull.Maxdata, 900.0f);
  EXPECT_FLOAT_EQ(hull.Health_percentage, 100.0f);
  EXPECT_EQ(hull.H_Bar.get(), healthBar);
  EXPECT_FLOAT_EQ(healthBar->fillAmount, 1.0f);
  EXPECT_EQ(healthBar->color, HeleHitEffects::kHealthyBar);
  EXPECT_EQ(HeleHitEffects::instance.get(), &hull);
  EXPECT_EQ(hull.Bigexplo.get(), world.findWithTag("LL"));  // found on its first frame

  // A hull spawned later takes over; once it is gone the player's registers again.
  HeleHitEffects& enemy = otherHull(300.0f);
  EXPECT_EQ(HeleHitEffects::instance.get(), &enemy);
  EXPECT_FLOAT_EQ(enemy.Maxdata, 300.0f);
  world.destroy(enemy.entity());
  step(2);
  EXPECT_EQ(HeleHitEffects::instance.get(), &hull);
}

// Points and bar share are separate amounts: on the 100-point hull used here sb takes 30 points
// but only 0.15 of the bar, leaving 70 points under a bar of 0.85.
TEST_F(Hull, EachEnemyTagCostsItsPointsBarShareAndSound) {
  struct Case {
    const char* tag;
    float pointsLeft;
    float bar;
    bool bulletSound;
    bool rocketSound;
  };
  const Case cases[] = {
      {"sb", 70.0f, 0.85f, true, false},  // twice a shell's points, one shell's bar share
      {"R", 92.0f, 0.92f, false, true},
      {"B", 95.0f, 0.95f, true, false},
      {"cm", 85.0f, 0.85f, true, false},
      {"G", 100.0f, 1.0f, false, false},  // the ground, a player bullet: no damage
      {"A", 100.0f, 1.0f, false, false},
  };
  for (const Case& c : cases) {
    freshMission();
    // The bank has to come after freshMission, which would remove it; the step inside playerHull
    // then starts it together with the hull.
    Sound& bank = soundBank(1);
    bank.pbhit->clip = bank.clip[0];
    bank.prhit->clip = bank.clip[0];
    HeleHitEffects& hull = playerHull(100.0f);
    hit(hull, c.tag);
    EXPECT_FLOAT_EQ(hull.Maxhealth, c.pointsLeft) << c.tag;
    EXPECT_FLOAT_EQ(healthBar->fillAmount, c.bar) << c.tag;
    EXPECT_EQ(bank.pbhit->isPlaying(), c.bulletSound) << c.tag;
    EXPECT_EQ(bank.prhit->isPlaying(), c.rocketSound) << c.tag;
    EXPECT_EQ(flashShown(), c.pointsLeft < 100.0f) << c.tag;
  }
}

TEST_F(Hull, WithoutSoundBankOrHudHitsStillCount) {
  world.clear();
  HeleHitEffects& hull = playerHull(100.0f);
  hit(hull, "cm");
  hit(hull, "R");
  EXPECT_FLOAT_EQ(hull.Maxhealth, 77.0f);
  EXPECT_FALSE(hull.H_Bar);
}

// A bullet costs 5 points, so four leave 25 - 20 = 5 and the fifth reaches exactly 0, which
// already counts as dead.
TEST_F(Hull, FiveBulletsEndA25PointHullWithTheFailureScreenAndNoFlash) {
  HeleHitEffects& hull = playerHull(25.0f);
  for (int shot = 1; shot <= 4; ++shot) {
    hit(hull, "B");
    EXPECT_TRUE(flashShown()) << shot;
    // The cast cuts off a fraction of a frame; the two added frames carry the clock past the end
    // of the flash.
    step(static_cast<int>(HeleHitEffects::kHitFlashSeconds / world.time().fixedDeltaTime()) + 2);
    EXPECT_FALSE(flashShown()) << shot;  // the flash lasts its moment
  }
  EXPECT_EQ(hud->failurePanels, 0);
  hit(hull, "B");
  EXPECT_FLOAT_EQ(hull.Maxhealth, 0.0f);
  EXPECT_EQ(hud->failurePanels, 1);
  EXPECT_FALSE(flashShown());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
  hit(hull, "B");  // a wreck does not fail the mission twice
  EXPECT_EQ(hud->failurePanels, 1);
}

// With 100 points the damage is also the percentage lost: 51 leaves 49 % and a yellow bar, 69
// leaves 31 % and still yellow, 70 leaves 30 % and red. So 50 belongs to the healthy range and 30
// to the critical one.
TEST_F(Hull, BarTurnsYellowBetween30And50AndRedFrom30Down) {
  struct Case {
    float damage;
    Color color;
  };
  const Case cases[] = {
      {50.0f, HeleHitEffects::kHealthyBar},  // exactly 50 %: unchanged
      {51.0f, HeleHitEffects::kHurtBar},
      {69.0f, HeleHitEffects::kHurtBar},
      {70.0f, HeleHitEffects::kCriticalBar},  // exactly 30 %
      {99.0f, HeleHitEffects::kCriticalBar},
  };
  for (const Case& c : cases) {
    freshMission();
    HeleHitEffects& hull = playerHull(100.0f);
    hull.TakeDemage(c.damage);
    EXPECT_EQ(healthBar->color, c.color) << c.damage;
  }
}

TEST_F(Hull, RepairFillsUpToFullAndKeepsTheColourBelowIt) {
  HeleHitEffects& hull = playerHull(100.0f);
  // Raises a bullet's cost from 5 to 30 points, so that two hits leave 100 - 60 = 40.
  hull.B_amount = 30.0f;
  hit(hull, "B");
  hit(hull, "B");  // 40 points, bar at 0.4, yellow
  ASSERT_EQ(healthBar->color, HeleHitEffects::kHurtBar);
  GamePlayer_Selection& registry = hull.entity().addComponent<GamePlayer_Selection>();
  registry.Heli_health = &hull;
  registry.Repair(20.0f);
  EXPECT_FLOAT_EQ(hull.Maxhealth, 60.0f);
  EXPECT_FLOAT_EQ(hull.Health_percentage, 60.0f);
  EXPECT_FLOAT_EQ(hull.a, 0.6f);
  EXPECT_FLOAT_EQ(healthBar->fillAmount, 0.6f);
  // Damage down to 60 % would have left the bar healthy, but a partial repair up to 60 % does not
  // change the colour back.
  EXPECT_EQ(healthBar->color, HeleHitEffects::kHurtBar);

  // 60 + 100 would make 160, but the points stop at the full value, and reaching it brings the
  // healthy colour back.
  registry.Repair(100.0f);
  EXPECT_FLOAT_EQ(hull.Maxhealth, 100.0f);
  EXPECT_FLOAT_EQ(hull.a, 1.0f);
  EXPECT_FLOAT_EQ(healthBar->fillAmount, 1.0f);
  EXPECT_EQ(healthBar->color, HeleHitEffects::kHealthyBar);
}

// healthdata reads the helicopter data again, so full and current points both become 150. It also
// ends the dead state: the next 150 damage opens a second failure panel, where a wreck would have
// ignored it.
TEST_F(Hull, RevivalRestoresTheFullHullAfterDeath) {
  HeleHitEffects& hull = playerHull(100.0f);
  hull.TakeDemage(120.0f);
  data->Health = 150.0f;  // an upgrade bought on the way
  hull.healthdata();
  EXPECT_FLOAT_EQ(hull.Maxhealth, 150.0f);
  EXPECT_FLOAT_EQ(hull.Maxdata, 150.0f);
  EXPECT_FLOAT_EQ(hull.Health_percentage, 100.0f);
  EXPECT_FLOAT_EQ(healthBar->fillAmount, 1.0f);
  EXPECT_EQ(healthBar->color, HeleHitEffects::kHealthyBar);
  hull.TakeDemage(150.0f);
  EXPECT_EQ(hud->failurePanels, 2);  // dies again after the revival
}

// With mission_counter set, the player's death opens the panel and stops time but leaves the
// helicopter in the world.
TEST_F(Hull, PlayerDeathInAKillMissionKeepsTheHelicopterForARevival) {
  mission->mission_counter = true;
  HeleHitEffects& hull = playerHull(100.0f);
  // The Ref turns false once its entity is gone, so it can still be tested when the hull reference
  // no longer may be used.
  const Ref<Entity> player(hull.entity());
  hull.TakeDemage(100.0f);
  step();
  EXPECT_EQ(hud->failurePanels, 1);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
  EXPECT_TRUE(player);
  EXPECT_EQ(copiesNamed("Explosion"), 1);  // only the scene's own
}

TEST_F(Hull, PlayerDeathInAnotherMissionAlsoBlowsTheHelicopterUp) {
  mission->mission_counter = false;
  HeleHitEffects& hull = playerHull(100.0f);
  hull.transform().setPosition(Vec3(3.0f, 20.0f, 7.0f));
  const Ref<Entity> player(hull.entity());
  hull.TakeDemage(100.0f);
  step();
  EXPECT_EQ(hud->failurePanels, 1);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
  EXPECT_FALSE(player);
  ASSERT_EQ(copiesNamed("Explosion"), 2);
  std::vector<Entity*> explosions;
  world.findAllWithTag("LL", explosions);
  ASSERT_EQ(explosions.size(), 2u);
  // Index 0 is the scene's explosion, which was created first; index 1 is the spawned copy, which
  // keeps the tag and lies where the helicopter died.
  EXPECT_EQ(explosions[1]->transform().position(), Vec3(3.0f, 20.0f, 7.0f));
}

TEST_F(Hull, AiHelicopterStopsItsAiAndRollsOver) {
  HeleHitEffects& hull = otherHull(50.0f);
  // At 2, death disables heliAI and plays Destruction, but the entity stays and no explosion is
  // spawned.
  hull.isheli = 2;
  TestHeliAi& ai = hull.entity().addComponent<TestHeliAi>();
  hull.heliAI = &ai;
  Animation& roll = hull.entity().addComponent<Animation>();
  roll.clip = std::make_shared<AnimationClip>();
  roll.clip->length = 3.0f;
  hull.Destruction = &roll;
  const Ref<Entity> heli(hull.entity());
  hull.TakeDemage(60.0f);
  step();
  EXPECT_FALSE(ai.enabled());
  EXPECT_TRUE(roll.isPlaying());
  EXPECT_TRUE(heli);
  EXPECT_EQ(copiesNamed("Explosion"), 1);
  EXPECT_EQ(hud->failurePanels, 0);
}

// Here physics reports the contact instead of hit(). With isheli at 1, death switches off flight
// and attack and turns gravity on, and the explosion follows when the falling helicopter meets the
// ground box.
TEST_F(Hull, FlightPackageHelicopterFallsAndExplodesOnTheGround) {
  Entity& ground = world.createEntity("Ground");
  ground.setTag("G");
  ground.addComponent<BoxCollider>().size = Vec3(100.0f, 1.0f, 100.0f);
  HeleHitEffects& hull = otherHull(50.0f);
  Entity& heli = hull.entity();
  heli.transform().setPosition(Vec3(0.0f, 6.0f, 0.0f));
  Rigidbody& body = heli.addComponent<Rigidbody>();
  body.useGravity = false;
  heli.addComponent<BoxCollider>();
  FlightSystem& flight = heli.addComponent<FlightSystem>();
  AttackAI& attack = heli.addComponent<AttackAI>();
  hull.isheli = 1;
  hull.Flight = &flight;
  hull.Controller = &attack;
  const Ref<Entity> alive(heli);
  step(10);
  EXPECT_TRUE(alive);  // it hovers while alive

  hull.TakeDemage(50.0f);
  EXPECT_FALSE(flight.enabled());
  EXPECT_FALSE(attack.enabled());
  EXPECT_TRUE(body.useGravity);
  for (int i = 0; i < 200 && alive; ++i) step();
  EXPECT_FALSE(alive);
  EXPECT_EQ(copiesNamed("Explosion"), 2);
}

// Points are written straight into Maxhealth, so no death has been handled before the contact.
// Zero or less counts as dead: G then spawns the explosion and W a copy of waterimapct, while E
// does nothing.
TEST_F(Hull, DeadHullBlowsUpOnGroundAndSplashesInWater) {
  Entity& splash = world.createEntity("Splash");
  splash.setActive(false);
  struct Case {
    const char* tag;
    float health;
    bool removed;
    const char* effect;
  };
  const Case cases[] = {
      {"G", 0.0f, true, "Explosion"},
      {"W", -5.0f, true, "Splash"},
      {"G", 10.0f, false, "Explosion"},  // alive: touching the ground is no crash
      {"E", 0.0f, false, "Explosion"},
  };
  for (const Case& c : cases) {
    HeleHitEffects& hull = otherHull(10.0f);
    hull.isheli = 2;  // a death that leaves the wreck in place
    hull.waterimapct = &splash;
    hull.Maxhealth = c.health;
    const Ref<Entity> wreck(hull.entity());
    // The world is not cleared between cases, so copies left by earlier ones have to be
    // subtracted.
    const int before = copiesNamed(c.effect);
    hit(hull, c.tag);
    step();
    EXPECT_EQ(!wreck, c.removed) << c.tag << " " << c.health;
    EXPECT_EQ(copiesNamed(c.effect) - before, c.removed ? 1 : 0) << c.tag << " " << c.health;
  }
}

// Death removes whatever ParentObj names; the convoy is not the hull's parent in the hierarchy
// here. The mission fails, yet time runs on, unlike after the player's death.
TEST_F(Hull, EscortedUnitTakesItsParentAndFailsTheMission) {
  Entity& convoy = world.createEntity("Convoy");
  HeleHitEffects& hull = otherHull(20.0f);
  hull.isparent = true;
  hull.ParentObj = &convoy;
  const Ref<Entity> parent(convoy);
  hull.TakeDemage(20.0f);
  step();
  EXPECT_FALSE(parent);
  EXPECT_EQ(hud->failurePanels, 1);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}

// The wreck is the scene's own object made visible, not a copy. The explosion is a copy beside the
// scene's one, hence the count of 2.
TEST_F(Hull, PropBlowsUpAndLeavesItsWreck) {
  Entity& wreck = world.createEntity("Wreck");
  wreck.setActive(false);
  HeleHitEffects& hull = otherHull(20.0f);
  hull.isdistructible = true;
  hull.distroyed_obj = &wreck;
  const Ref<Entity> prop(hull.entity());
  hull.TakeDemage(25.0f);
  step();
  EXPECT_TRUE(wreck.activeSelf());
  EXPECT_FALSE(prop);
  EXPECT_EQ(copiesNamed("Explosion"), 2);
  EXPECT_EQ(hud->failurePanels, 0);
}

}  // namespace
}  // namespace rs::testing
