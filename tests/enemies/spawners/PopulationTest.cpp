// The spawners that keep units coming: the population spawner, the endless drop and the
// round-robin soldier spawner.

#include <gtest/gtest.h>

#include <vector>

#include "enemies/spawners/DropSpawner.h"
#include "enemies/spawners/Spawner.h"
#include "enemies/spawners/swapaner.h"
#include "platform/render/ModelRenderer.h"
#include "enemies/spawners/SpawnersFixture.h"

namespace rs::testing {
namespace {

class Population : public SpawnersWorld {
 protected:
  Spawner& population(float limit, int frames) {
    Entity& root = world.createEntity("Boat Spawner");
    root.transform().setPosition(Vec3(100, 0, 50));
    marker = &root.addComponent<ModelRenderer>();
    Entity& boat = unitTemplate("Boat");
    boat.transform().setLocalScale(Vec3(2.0f));
    Spawner& s = root.addComponent<Spawner>();
    s.Objectman = &boat;
    s.enemyCount = limit;
    s.timeSpawnMax = frames;
    s.radian = 30;
    return s;
  }

  // The frames (1-based) on which a copy came, over `frames` frames.
  std::vector<int> spawnFrames(int frames) {
    std::vector<int> at;
    std::size_t seen = units().size();
    for (int f = 1; f <= frames; ++f) {
      step();
      if (units().size() > seen) at.push_back(f);
      seen = units().size();
    }
    return at;
  }

  ModelRenderer* marker = nullptr;
};

TEST_F(Population, SpawnsEveryTenFramesUpToItsLimitAndRefillsAGap) {
  population(3.0f, 0);
  EXPECT_EQ(spawnFrames(60), (std::vector<int>{10, 20, 30}));
  EXPECT_FALSE(marker->enabled());  // the spawn marker is not for the player
  // The counter ran on while the population was full: a death is made good next frame.
  world.destroy(*units()[1]);
  // (one frame for the destruction to land, then the refill)
  EXPECT_EQ(spawnFrames(25), (std::vector<int>{2}));
}

TEST_F(Population, CopiesFallFromAboveAStretchedSpot) {
  population(40.0f, 1);
  step(40);
  std::vector<Entity*> boats = units();
  ASSERT_EQ(boats.size(), 40u);
  for (Entity* b : boats) {
    const Vec3 p = b->transform().position();
    EXPECT_GE(p.x, 70.0f);
    EXPECT_LT(p.x, 130.0f);
    EXPECT_GE(p.z, 20.0f);
    EXPECT_LT(p.z, 80.0f);
    EXPECT_EQ(p.x, std::floor(p.x));  // whole-unit offsets
    // Dropped from 20 up, however the physics has moved it since: none here.
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    const Vec3 s = b->transform().localScale();
    EXPECT_GE(s.x, 5.0f);
    EXPECT_LT(s.x, 20.0f);
    EXPECT_FLOAT_EQ(s.y, 2.0f);
    EXPECT_FLOAT_EQ(s.z, 2.0f);
  }
}

TEST_F(Population, DropsOverTheFixedStretchForEver) {
  Entity& root = world.createEntity("Dropper");
  spawner& drop = root.addComponent<spawner>();
  drop.ObjectToSpawn = &unitTemplate("Crate");
  drop.spawnTime = 2.0f;
  seconds(1.9f);
  EXPECT_TRUE(units().empty());
  seconds(60.0f);
  std::vector<Entity*> crates = units();
  EXPECT_GE(crates.size(), 29u);
  EXPECT_LE(crates.size(), 30u);
  for (Entity* c : crates) {
    const Vec3 p = c->transform().position();
    EXPECT_GE(p.x, -250.0f);
    EXPECT_LT(p.x, 80.0f);
    EXPECT_GE(p.z, -80.0f);
    EXPECT_LT(p.z, 320.0f);
    EXPECT_FLOAT_EQ(p.y, 200.0f);
  }
}

TEST_F(Population, ABoundDropComesItsIntervalAfterTheCallBesideTheEndlessOnes) {
  Entity& root = world.createEntity("Dropper");
  spawner& drop = root.addComponent<spawner>();
  drop.ObjectToSpawn = &unitTemplate("Crate");
  drop.spawnTime = 3.0f;
  seconds(1.0f);
  drop.dropBomb();
  step();
  EXPECT_TRUE(units().empty()) << "not at once";
  seconds(2.5f);  // 3.5: the endless drop only
  EXPECT_EQ(units().size(), 1u);
  seconds(1.0f);  // 4.5: the bound one, 3 s after its call
  EXPECT_EQ(units().size(), 2u);
  seconds(1.3f);  // 5.8: nothing more until the endless one at 6
  EXPECT_EQ(units().size(), 2u);
}

TEST_F(Population, SoldiersComeAtEachPointInTurnOnCallAndOnSpace) {
  Entity& root = world.createEntity("Barracks");
  swapaner& s = root.addComponent<swapaner>();
  s.soldier = &unitTemplate("Soldier");
  s.aa = {&point("Door 0", Vec3(0, 0, 0)), &point("Door 1", Vec3(10, 0, 0)),
          &point("Door 2", Vec3(20, 0, 0))};
  step();
  s.Spawn();
  s.Spawn();
  input.keyDown(Key::Space);
  step();
  input.keyUp(Key::Space);
  input.beginFrame();
  s.Spawn();
  step();
  std::vector<float> xs;
  for (Entity* e : units()) xs.push_back(e->transform().position().x);
  EXPECT_EQ(xs, (std::vector<float>{0.0f, 10.0f, 20.0f, 0.0f}));
  EXPECT_EQ(s.i, 1);
}

}  // namespace
}  // namespace rs::testing
