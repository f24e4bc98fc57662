// The firing range as shipped: its targets, shot at in a headless game, die with their
// wrecks, effects and pickups, as their templates wire them.

#include <gtest/gtest.h>

#include "ShippedSession.h"

#include <cmath>
#include <string>

#include "app/GameSession.h"
#include "economy/Dbonus_Acast.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"
#include "player/HeleHitEffects.h"
#include "weapons/EffectCopies.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/Explosion_destroy.h"

namespace rs {
namespace {

class RangeLevelTest : public test::ShippedSession {
 protected:
  void seconds(float s) { frames(static_cast<int>(s * 60.0f)); }

  // Shots tagged `tag` into the trigger of `target`, one physics step each.
  void shoot(Entity& target, const char* tag, int shots) {
    World& world = session->world();
    for (int i = 0; i < shots; ++i) {
      Entity& shot = world.createEntity("Shot");
      shot.setTag(tag);
      shot.transform().setPosition(target.transform().position() + Vec3(0.0f, 1.0f, 0.0f));
      shot.addComponent<SphereCollider>().radius = 0.3f;
      shot.addComponent<Rigidbody>().useGravity = false;
      frames(2);
      shot.setActive(false);
      world.destroy(shot);
    }
  }

  Entity& named(const std::string& path) {
    const std::string root = path.substr(0, path.find('/'));
    Entity* e = session->world().find(root);
    if (e && root != path) e = e->findChild(path.substr(root.size() + 1));
    if (!e) ADD_FAILURE() << "no " << path;
    return *e;
  }

  // Copies of `name` the effect free list shows now.
  int shownEffects(const std::string& name) {
    int count = 0;
    if (EffectCopies* copies = EffectCopies::instance.get()) {
      for (const Entity* e : copies->entity().children()) {
        count += (e->name() == name && e->activeSelf()) ? 1 : 0;
      }
    }
    return count;
  }

  int pickups() {
    std::vector<Entity*> all;
    session->world().allEntities(all);
    int count = 0;
    for (const Entity* e : all) {
      const bool pickup = e->name() == "Cash" || e->name() == "Repair" || e->name() == "Refill";
      count += (pickup && e->activeInHierarchy()) ? 1 : 0;
    }
    return count;
  }
};

TEST_F(RangeLevelTest, TargetsDieWithTheirWrecksEffectsAndPickups) {
  ASSERT_TRUE(session->start("Range").ok());
  seconds(0.5f);
  // The range's turrets fire at the hovering helicopter all along: a hull that outlasts the
  // test keeps time running.
  ASSERT_NE(HeleHitEffects::instance.get(), nullptr);
  HeleHitEffects::instance->Maxhealth = 1e6f;
  Dbonus_Acast* tally = Dbonus_Acast::instance.get();
  ASSERT_NE(tally, nullptr);

  // The bunker: its bar drops, its ruin burns, the explosion is shown for five seconds.
  Entity& bunker = named("Bunker/Body");
  Ref<Entity> bunkerRef = &bunker;
  Enemy_Effects& health = *bunker.getComponent<Enemy_Effects>();
  ASSERT_TRUE(health.H_Bar);
  shoot(bunker, "C", 1);
  EXPECT_LT(health.H_Bar->fillAmount, 1.0f);
  shoot(bunker, "C", 3);
  seconds(1.0f);
  EXPECT_FALSE(bunkerRef);
  EXPECT_TRUE(named("Bunker/Wreck").activeSelf());
  EXPECT_EQ(shownEffects("Explosion"), 1);
  EXPECT_EQ(pickups(), 1);
  EXPECT_EQ(tally->Distruction_bonus, 50);

  // The boat's wreck goes down and is gone.
  Entity& boat = named("Patrol Boat/Body");
  shoot(boat, "C", 5);
  seconds(1.0f);
  Ref<Entity> boatWreck = &named("Patrol Boat/Wreck");
  EXPECT_TRUE(boatWreck->activeSelf());
  seconds(8.0f);
  EXPECT_FALSE(boatWreck);
  EXPECT_EQ(shownEffects("Explosion"), 0) << "both explosions have had their five seconds";

  // The helicopter drops into the sea: a splash, no explosion.
  Ref<Entity> helicopter = &named("Enemy Helicopter");
  shoot(*helicopter, "C", 4);
  for (int i = 0; i < 600 && helicopter; ++i) frames(1);
  EXPECT_FALSE(helicopter);
  EXPECT_EQ(shownEffects("Splash"), 1);
  EXPECT_EQ(shownEffects("Explosion"), 0);

  // The plane, shot down, falls out of its circle and crashes.
  Ref<Entity> aircraft = &named("Enemy Aircraft");
  shoot(*aircraft, "C", 3);
  for (int i = 0; i < 1200 && aircraft; ++i) frames(1);
  EXPECT_FALSE(aircraft);

  // The palm topples and stays.
  Entity& trunk = named("Palm Tree/Trunk");
  shoot(named("Palm Tree"), "M", 2);
  seconds(5.0f);
  EXPECT_GT(std::abs(trunk.transform().up().x), 0.5f) << "lying over";
  EXPECT_FALSE(trunk.destroyPending());
}

}  // namespace
}  // namespace rs
