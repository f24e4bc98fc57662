// The static wave spawner: its waves on the timer and on the trigger, the wave counts, its
// removal, and what it hands to the copies.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/spawners/Spawner_Static.h"
#include "enemies/vehicles/SelfDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "enemies/spawners/SpawnersFixture.h"

namespace rs::testing {
namespace {

class WaveSpawner : public SpawnersWorld {
 protected:
  // A spawner with two templates on two spawn points, and a trigger 10 units wide round it.
  Spawner_Static& waves(int count, float delay, bool timed) {
    Entity& root = world.createEntity("Wave Spawner");
    root.addComponent<BoxCollider>().isTrigger = true;
    root.getComponent<BoxCollider>()->size = Vec3(10.0f);
    jeep = &unitTemplate("Jeep");
    tank = &unitTemplate("Tank");
    Spawner_Static& s = root.addComponent<Spawner_Static>();
    s.Obj_tospwan = {jeep, tank};
    s.Spwan_transform = {&point("Spawn A", Vec3(0, 0, 100), 90.0f),
                         &point("Spawn B", Vec3(20, 0, 100))};
    s.spwan_count = count;
    s.delytime = delay;
    s.istimespwan = timed;
    s.Tag1 = "P";
    return s;
  }

  // A body tagged "P" that the test drives into the trigger and out again.
  Entity& intruder() {
    Entity& e = world.createEntity("Intruder");
    e.setTag("P");
    e.transform().setPosition(Vec3(0, 0, -50));
    e.addComponent<Rigidbody>().isKinematic = true;
    e.addComponent<BoxCollider>().size = Vec3(2.0f);
    return e;
  }

  Entity* jeep = nullptr;
  Entity* tank = nullptr;
};

struct WaveCase {
  const char* name;
  bool timed;
  int count;
  std::vector<float> entries;  // when the intruder drives in (it leaves half a second later)
  float stopAt;                // when the mission stops the waves; negative: never
  std::vector<float> waves;    // game times at which waves come, start wave included
  float removedAt;             // when the spawner and its templates are gone
};

class WaveTimeline : public WaveSpawner, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveTimeline, SendsItsWavesAndRemovesItself) {
  const WaveCase& c = GetParam();
  Spawner_Static& s = waves(c.count, 10.0f, c.timed);
  Entity& spawnerEntity = s.entity();
  Ref<Entity> spawnerRef = &spawnerEntity;
  Ref<Entity> jeepRef = jeep;
  Ref<Entity> tankRef = tank;
  Entity& car = intruder();
  std::vector<float> waveTimes;
  float removed = -1.0f;
  std::size_t seen = 0;
  while (now() < 32.0) {
    const float t = static_cast<float>(now());
    for (float at : c.entries) {
      if (std::abs(t - at) < 0.001f) car.transform().setPosition(Vec3(0.0f));
      if (std::abs(t - (at + 0.5f)) < 0.001f) car.transform().setPosition(Vec3(0, 0, -50));
    }
    if (c.stopAt >= 0.0f && std::abs(t - c.stopAt) < 0.001f && spawnerRef) s.stopSpawning();
    step();
    const std::size_t n = units().size();
    if (n != seen) {
      EXPECT_EQ(n, seen + 2) << "a wave copies both templates";
      seen = n;
      waveTimes.push_back(static_cast<float>(now()));
    }
    if (removed < 0.0f && !spawnerRef) {
      removed = static_cast<float>(now());
      EXPECT_FALSE(jeepRef);
      EXPECT_FALSE(tankRef);
    }
  }
  ASSERT_EQ(waveTimes.size(), c.waves.size());
  for (std::size_t w = 0; w < waveTimes.size(); ++w) {
    EXPECT_NEAR(waveTimes[w], c.waves[w], 0.05f) << "wave " << w;
  }
  EXPECT_NEAR(removed, c.removedAt, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Spawner_Static, WaveTimeline,
    ::testing::Values(
        // Count 3 makes two waves: the third is due in the frame the count is reached.
        WaveCase{"TimedCountThree", true, 3, {}, -1.0f, {0.02f, 10.14f}, 20.16f},
        WaveCase{"TriggerCountThree", false, 3, {2.0f, 5.0f}, -1.0f, {0.02f, 2.14f}, 5.04f},
        WaveCase{"CountOneOnlyTheStartWave", true, 1, {}, -1.0f, {0.02f}, 0.02f},
        WaveCase{"StoppedByTheMission", true, 5, {}, 3.0f, {0.02f}, 3.02f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WaveSpawner, CopiesStandOnTheirPointsLiveAndFollowTheLoop) {
  Spawner_Static& s = waves(3, 10.0f, true);
  s.tag = "WP4";
  jeep->addComponent<SelfDrive>().Waypoint_tag = "WP1";
  step();
  std::vector<Entity*> copies = units();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_TRUE(copies[0]->activeSelf());
  EXPECT_NEAR(glm::distance(copies[0]->transform().position(), Vec3(0, 0, 100)), 0.0f, 1e-4f);
  EXPECT_NEAR(copies[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(copies[1]->transform().position(), Vec3(20, 0, 100)), 0.0f, 1e-4f);
  ASSERT_NE(copies[0]->getComponent<SelfDrive>(), nullptr);
  EXPECT_EQ(copies[0]->getComponent<SelfDrive>()->Waypoint_tag, "WP4");
  // The templates stay hidden and keep their own loop.
  EXPECT_FALSE(jeep->activeSelf());
  EXPECT_EQ(jeep->getComponent<SelfDrive>()->Waypoint_tag, "WP1");
}

TEST_F(WaveSpawner, EmptySlotsAreSkipped) {
  Spawner_Static& s = waves(3, 10.0f, true);
  s.Obj_tospwan = {nullptr, tank};
  step();
  ASSERT_EQ(units().size(), 1u);
  EXPECT_NEAR(units()[0]->transform().position().x, 20.0f, 1e-4f);
}

TEST_F(WaveSpawner, LeavesTheEntityItSharesWithTheMissionSettings) {
  Spawner_Static& s = waves(1, 10.0f, true);
  Entity& root = s.entity();
  root.addComponent<EntityNeighbour>();
  Ref<Spawner_Static> spawnerRef = &s;
  Ref<Entity> jeepRef = jeep;
  step(2);
  EXPECT_FALSE(spawnerRef);
  EXPECT_FALSE(jeepRef);
  EXPECT_NE(root.getComponent<EntityNeighbour>(), nullptr);
  EXPECT_FALSE(root.destroyed());
}

}  // namespace
}  // namespace rs::testing
