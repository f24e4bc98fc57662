// The scripted set pieces: the carrier jets' take-offs, the bomber's hardpoints, the group
// gate, and the one log line each spawner gives for a broken setup.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "enemies/spawners/B52.h"
#include "enemies/spawners/DropSpawner.h"
#include "enemies/spawners/S_Check.h"
#include "enemies/spawners/SetFlyF16_Carrier.h"
#include "enemies/spawners/SetFlyFlag.h"
#include "enemies/spawners/Spawner.h"
#include "enemies/spawners/Spawner_Static.h"
#include "enemies/spawners/swapaner.h"
#include "enemies/spawners/SpawnersFixture.h"
#include "platform/physics/Rigidbody.h"

namespace rs::testing {
namespace {

// Runs the scripted spawners in a headless world, step by step, and judges them by enabled flags,
// positions, tags, destroyed entities and log lines. The carrier tests build their jets with
// jet(), and each jet waits until the alarm or a direct SetStart() call sets it off. The broken
// setups share one test body: a table entry spoils a fresh entity before the first step, then time
// passes and log lines and copies are counted.
class Flights : public SpawnersWorld {
 protected:
  struct Jet {
    Entity* root = nullptr;
    FlightSystem* flight = nullptr;
    AttackAI* ai = nullptr;
    // Negative means not seen yet. The first step that finds the component enabled stores the
    // world time, and the sign check keeps later steps from overwriting it.
    float tookOff = -1.0f;
    float attacking = -1.0f;
  };

  // A jet on the deck with its flight package and the take-off script, which parks it.
  Jet jet(const std::string& name, float x) {
    Jet j;
    j.root = &world.createEntity(name);
    j.root->transform().setPosition(Vec3(x, 10, 900));
    j.root->addComponent<Rigidbody>().useGravity = false;
    j.flight = &j.root->addComponent<FlightSystem>();
    j.ai = &j.root->addComponent<AttackAI>();
    auto& script = j.root->addComponent<SetFlyF16_Carrier>();
    // The offset to this point is read as angles, so 30 to the side at the jet's own height, (-30,
    // 0, 0), stands for 30 degrees nose up.
    script.point = &point(name + " Climb", Vec3(x - 30, 10, 900));
    return j;
  }
};

TEST_F(Flights, CarrierJetsTakeOffFourSecondsApartAndAttackNineSecondsLater) {
  Entity& watched = world.createEntity("Player");
  watched.setTag("P");
  watched.transform().setPosition(Vec3(0, 40, 100));  // 800 from the deck
  Entity& deck = world.createEntity("Deck");
  deck.transform().setPosition(Vec3(0, 10, 900));
  SetFlyFlag& alarm = deck.addComponent<SetFlyFlag>();
  alarm.tag = "P";
  std::vector<Jet> jets = {jet("Jet 0", -20), jet("Jet 1", 0), jet("Jet 2", 20)};
  // The place in this list sets the take-off slot: jet 0 leaves at once, jet 1 after 4 seconds,
  // jet 2 after 8.
  for (const Jet& j : jets) alarm.f16_carrier.push_back(j.root);
  seconds(2.0f);
  EXPECT_FALSE(alarm.activeFlag);
  EXPECT_FALSE(jets[0].flight->enabled());
  EXPECT_FALSE(jets[0].ai->enabled());
  EXPECT_NEAR(jets[0].root->transform().position().z, 900.0f, 1e-3f) << "parked";
  watched.transform().setPosition(Vec3(0, 40, 250));  // 650 away: in range
  const float wake = static_cast<float>(now());
  while (now() < wake + 20.0) {
    // The player is in range for the first pass only, then stands about 2900 from the deck, so one
    // sighting has to launch all three jets. Jet 2 leaves at 8 seconds and attacks at 17, inside
    // the 20 allowed.
    step();
    for (Jet& j : jets) {
      if (j.tookOff < 0.0f && j.flight->enabled()) j.tookOff = static_cast<float>(now());
      if (j.attacking < 0.0f && j.ai->enabled()) j.attacking = static_cast<float>(now());
    }
    // Moving off does not call the jets back.
    watched.transform().setPosition(Vec3(0, 40, -2000));
  }
  EXPECT_TRUE(alarm.activeFlag1);
  for (std::size_t k = 0; k < jets.size(); ++k) {
    // The wake time is read before the step that notices the player, so take-offs show slightly
    // late and the tolerance absorbs it. A jet that never left keeps -1 and fails here.
    EXPECT_NEAR(jets[k].tookOff - wake, 4.0f * static_cast<float>(k), 0.05f) << "jet " << k;
    EXPECT_NEAR(jets[k].attacking - jets[k].tookOff, 9.0f, 0.1f) << "jet " << k;
    EXPECT_EQ(jets[k].root->getComponent<SetFlyF16_Carrier>(), nullptr) << "script gone";
  }
}

TEST_F(Flights, TheClimbTurnsTheJetTowardItsReferenceAttitude) {
  Jet j = jet("Jet", 0);
  auto& script = *j.root->getComponent<SetFlyF16_Carrier>();
  // An offset of (-20, 0, 0) reads as 20 degrees nose up.
  script.point->transform().setPosition(Vec3(-20, 10, 900));
  step();
  script.SetStart();
  // The turn alone: with its flight on, the jet would fly off and shift the offset.
  j.flight->setEnabled(false);
  seconds(4.1f);
  EXPECT_TRUE(script.rotFlag);
  const float before = angle(j.root->transform().rotation(), fromEuler(Vec3(-20, 0, 0)));
  seconds(2.0f);
  const float after = angle(j.root->transform().rotation(), fromEuler(Vec3(-20, 0, 0)));
  // The two bounds belong together: the angle must shrink, which shows the turn is running, but a
  // jump straight to the attitude would fail the next check.
  EXPECT_LT(after, before);
  EXPECT_GT(after, 1.0f);  // a slow slerp: far from there after two seconds
}

TEST_F(Flights, TheBomberDropsFromItsHardpointsInTurn) {
  Entity& bomber = world.createEntity("B52");
  B52& b = bomber.addComponent<B52>();
  b.boomb = &unitTemplate("Bomb", "O");
  // The hardpoints differ only in x, so a bomb's x tells which one dropped it. Its copies are
  // found by the tag O they take from this template.
  b.pl1 = &point("Left", Vec3(-3, 100, 0));
  b.pl2 = &point("Right", Vec3(3, 100, 0));
  std::vector<float> xs;
  for (int press = 0; press < 3; ++press) {
    input.keyDown(Key::W);
    step();
    input.keyUp(Key::W);
    input.beginFrame();
    step();  // held keys drop nothing more
  }
  for (Entity* e : units("O")) xs.push_back(e->transform().position().x);
  EXPECT_EQ(xs, (std::vector<float>{-3.0f, 3.0f, -3.0f}));
  EXPECT_EQ(b.a, 2);
}

TEST_F(Flights, TheGateGoesOnceEveryWatchedEntityIsGone) {
  Entity& gate = world.createEntity("Gate");
  // The reference turns false once the entity is destroyed, so the gate's end can be checked
  // without touching a dead object.
  Ref<Entity> gateRef = &gate;
  S_Check& check = gate.addComponent<S_Check>();
  Entity& first = world.createEntity("Guard 1");
  Entity& second = world.createEntity("Guard 2");
  check.a2 = &first;
  check.a5 = &second;  // the other four slots are unset: gone already
  world.destroy(first);
  step(3);
  EXPECT_TRUE(gateRef);
  second.setActive(false);  // hidden is not gone
  step(3);
  EXPECT_TRUE(gateRef);
  world.destroy(second);
  step(2);
  EXPECT_FALSE(gateRef);
}

// A broken setup: one line naming the entity, nothing spawned, and no line per frame.
struct BrokenCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::function<void(SpawnersWorld&, Entity&)> setUp;
  const char* line;
};

// The setUp lambdas are not members, so the protected helpers are made public here. The lambdas
// receive a SpawnersWorld and cast it down, which holds because the object passed in is a
// BrokenSetup.
class BrokenSetup : public Flights, public ::testing::WithParamInterface<BrokenCase> {
 public:
  using SpawnersWorld::point;
  using SpawnersWorld::unitTemplate;
};

TEST_P(BrokenSetup, LogsOnceAndIdles) {
  Entity& root = world.createEntity("Broken Spawner");
  GetParam().setUp(*this, root);
  Entity& watched = world.createEntity("Player");
  watched.setTag("P");
  seconds(5.0f);
  // This counts every line naming the entity, whatever its wording, so a second, different
  // complaint fails too; the next check pins the text.
  EXPECT_EQ(logLinesWith("'Broken Spawner'"), 1);
  EXPECT_EQ(logLinesWith(GetParam().line), 1);
  EXPECT_TRUE(units().empty());
  EXPECT_FALSE(root.destroyed());
}

INSTANTIATE_TEST_SUITE_P(
    Spawners, BrokenSetup,
    ::testing::Values(
        BrokenCase{"WaveWithoutTemplates",
                   [](SpawnersWorld&, Entity& e) {
                     e.addComponent<Spawner_Static>().spwan_count = 3;
                   },
                   "no templates to spawn"},
        BrokenCase{"WaveWithTooFewSpawnPoints",
                   [](SpawnersWorld& w, Entity& e) {
                     auto& s = e.addComponent<Spawner_Static>();
                     auto& fx = static_cast<BrokenSetup&>(w);
                     s.Obj_tospwan = {&fx.unitTemplate("Jeep"), &fx.unitTemplate("Tank")};
                     // Two templates share one point: Jeep, at index 0, has Spawn A, and Tank, at
                     // index 1, has none. The whole wave is held back, so not even a Jeep may
                     // appear.
                     s.Spwan_transform = {&fx.point("Spawn A", Vec3(0.0f))};
                     s.spwan_count = 3;
                     s.istimespwan = true;
                     s.delytime = 1.0f;
                   },
                   "template 1 ('Tank') has no spawn point"},
        BrokenCase{"PopulationWithoutTemplate",
                   [](SpawnersWorld&, Entity& e) { e.addComponent<Spawner>().enemyCount = 3; },
                   "Objectman is not set"},
        BrokenCase{"PopulationOfUntaggedUnits",
                   [](SpawnersWorld& w, Entity& e) {
                     auto& s = e.addComponent<Spawner>();
                     // The tag "Untagged" counts as having no tag, and this spawner needs one to
                     // count its living copies.
                     s.Objectman = &static_cast<BrokenSetup&>(w).unitTemplate("Boat", "Untagged");
                     s.enemyCount = 3;
                   },
                   "has no tag to count"},
        BrokenCase{"DropWithoutTemplate",
                   [](SpawnersWorld&, Entity& e) { e.addComponent<spawner>().spawnTime = 0.5f; },
                   "ObjectToSpawn is not set"},
        BrokenCase{"SoldiersWithoutPoints",
                   [](SpawnersWorld& w, Entity& e) {
                     auto& s = e.addComponent<swapaner>();
                     s.soldier = &static_cast<BrokenSetup&>(w).unitTemplate("Soldier");
                     // Soldiers come on call, so the setup makes the call itself. It must log
                     // once, and the five seconds that follow must add nothing.
                     s.Spawn();
                   },
                   "no spawn points"},
        BrokenCase{"CarrierWatchingNothing",
                   [](SpawnersWorld&, Entity& e) { e.addComponent<SetFlyFlag>(); },
                   "nothing to watch"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace rs::testing
