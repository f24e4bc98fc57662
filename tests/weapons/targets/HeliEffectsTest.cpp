// Enemy helicopters and aircraft: the death that drops them, and the crash that ends them.

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "scenery/RotorLift.h"
#include "weapons/targets/TargetFixture.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs::testing {
namespace {

// Checks that a machine's end comes in two parts: the death, which gives the bonus and takes away
// what keeps it flying, and the crash, which gives the kill, the pickup and the effect and removes
// the entity. The helpers lay a surface and put a machine above it; tests then shoot it or let it
// fall. Helicopters and aircraft differ in whether touching the ground with health left is a
// crash. Effects are counted as copies of the two source entities made in the constructor.
class HeliEffectsTest : public TargetWorld {
 protected:
  HeliEffectsTest() {
    explosion = &sceneExplosion();
    splash = &world.createEntity("Splash");
    splash->transform().setPosition(Vec3(0.0f, -500.0f, 0.0f));
    splash->setActive(false);
  }

  // A wide slab whose top is at y = 0, tagged as ground or water.
  void surface(const char* tag) {
    Entity& e = world.createEntity(tag);
    e.setTag(tag);
    e.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
    e.addComponent<BoxCollider>().size = Vec3(400.0f, 1.0f, 400.0f);
  }

  // A machine at `height` with a solid hull, a body that gravity pulls and its smoke.
  HeliEfffects& machine(float height, bool ishelicopter) {
    HeliEfffects& h = target<HeliEfffects>(Vec3(0.0f, height, 0.0f), "Machine");
    h.ishelicopter = ishelicopter;
    h.isRewarded = true;
    h.isKill = true;
    h.cash = cash;
    h.repair = repair;
    h.refill = refill;
    h.water = splash;
    Entity& e = h.entity();
    // The solid hull is separate from the 4 unit trigger that takes the shots. With half its size
    // being 1, it rests on a surface with the machine's centre at about y = 1.
    e.addComponent<BoxCollider>().size = Vec3(2.0f);
    e.addComponent<Rigidbody>();
    Entity& smoke = world.createEntity("Smoke", &e);
    smoke.setActive(false);
    h.D_particle = &smoke;
    return h;
  }

  // A hovering helicopter: its main rotor holds it up until the death switches it off.
  HeliEfffects& hoveringHelicopter(float height) {
    HeliEfffects& h = machine(height, true);
    Entity& rotor = world.createEntity("Main Rotor", &h.entity());
    h.Main = &rotor.addComponent<RotorLift>();
    return h;
  }

  Entity* explosion = nullptr;
  Entity* splash = nullptr;
};

// The effect depends on what was hit: ground shows the explosion, water the splash. effectSeconds
// is the further wait, after the crash has been checked, by which the copy must be hidden again.
struct CrashCase {
  const char* surface;
  bool water;
  float effectSeconds;
};

class HelicopterCrashTest : public HeliEffectsTest,
                            public ::testing::WithParamInterface<CrashCase> {};

TEST_P(HelicopterCrashTest, DownedHelicopterCrashesIntoGroundOrSea) {
  const CrashCase& c = GetParam();
  surface(c.surface);
  HeliEfffects& h = hoveringHelicopter(8.0f);
  Ref<Entity> machineRef = &h.entity();
  step();
  h.range = 10;  // cash
  // The hover is needed as proof: a helicopter that sank to the ground unhurt would crash too, and
  // the checks below could not tell that from being shot down.
  seconds(2.0f);
  // Stops the test if the machine is gone, as h would then refer to a destroyed component.
  ASSERT_TRUE(machineRef);
  EXPECT_GT(h.transform().position().y, 6.0f) << "the rotor holds it up";

  hit(h, "C", 4);
  // Long enough for the death to start but not for the fall, so bonus and kill are seen apart.
  seconds(0.1f);
  EXPECT_EQ(bonus(), 100) << "the bonus comes with the death";
  EXPECT_EQ(kills(), 0) << "the kill waits for the crash";
  EXPECT_FALSE(h.Main->enabled());
  EXPECT_TRUE(h.D_particle->activeSelf());

  // The hull's underside is about 7 above the surface, a fall of some 1.2 s at a gravity of 9.8,
  // so the crash is over well within this wait. From here h must not be used.
  seconds(3.0f);
  EXPECT_FALSE(machineRef);
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(copiesOf(*cash), 1);
  Entity& effect = c.water ? *splash : *explosion;
  Entity& other = c.water ? *explosion : *splash;
  EffectCopies& copies = *EffectCopies::instance;
  EXPECT_EQ(copies.shownOf(effect), 1u);
  // Zero copies, not just zero shown: the wrong effect was never started.
  EXPECT_EQ(copies.copiesOf(other), 0u);
  seconds(c.effectSeconds);
  EXPECT_EQ(copies.shownOf(effect), 0u);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, HelicopterCrashTest,
                         ::testing::Values(CrashCase{"G", false, 4.0f},
                                           CrashCase{"W", true, 3.0f}));

class FlownIntoGroundTest : public HeliEffectsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlownIntoGroundTest, CrashesWithHealthLeftUnlessLanded) {
  const bool landed = GetParam();
  surface("G");
  // No rotor is fitted, so gravity alone brings it down in both cases and IsOnGround is what
  // differs.
  HeliEfffects& h = machine(4.0f, true);
  auto& ai = h.entity().addComponent<TestHeliAi>();
  ai.IsOnGround = landed;
  h.Controller = &ai;
  Ref<Entity> machineRef = &h.entity();
  // One bullet leaves health, so a crash here cannot come from a death. The hit also runs the
  // machine's first step.
  hit(h, "A");
  EXPECT_TRUE(ai.hit) << "a hit wakes the AI";
  seconds(2.0f);
  const bool crashed = !machineRef;
  EXPECT_EQ(crashed, !landed);
  EXPECT_EQ(kills(), landed ? 0 : 1);
  // The roll is left alone here, so the pickup may be any of the three and their sum is checked.
  EXPECT_EQ(copiesOf(*cash) + copiesOf(*repair) + copiesOf(*refill), landed ? 0 : 1);
  EXPECT_EQ(bonus(), 0) << "only the death gives the bonus";
}

INSTANTIATE_TEST_SUITE_P(Landed, FlownIntoGroundTest, ::testing::Bool());

TEST_F(HeliEffectsTest, AircraftCrashesOnlyWhenDead) {
  surface("G");
  HeliEfffects& alive = machine(4.0f, false);
  HeliEfffects& dead = machine(4.0f, false);
  // machine() places both at x = 0; they must be moved apart before the first step or their hulls
  // would overlap.
  dead.entity().transform().setPosition(Vec3(60.0f, 4.0f, 0.0f));
  for (HeliEfffects* h : {&alive, &dead}) {
    Rigidbody* body = h->getComponent<Rigidbody>();
    // Without gravity and with zero speed both stay in the air until the test, or the death,
    // changes that.
    body->useGravity = false;
    auto& flight = h->entity().addComponent<FlightSystem>();
    flight.speed = 0.0f;
    auto& ai = h->entity().addComponent<AttackAI>();
    h->flightSystem = &flight;
    h->attackAI = &ai;
  }
  Ref<Entity> aliveRef = &alive.entity();
  Ref<Entity> deadRef = &dead.entity();
  step();
  alive.getComponent<Rigidbody>()->useGravity = true;  // flown into the ground, unhurt
  hit(dead, "C", 4);
  seconds(0.1f);
  EXPECT_FALSE(dead.flightSystem->enabled());
  EXPECT_FALSE(dead.attackAI->enabled());
  // The setup switched gravity off, so the death must have switched it on.
  EXPECT_TRUE(dead.getComponent<Rigidbody>()->useGravity);
  seconds(3.0f);
  EXPECT_TRUE(aliveRef);
  // Its centre started at 4 and a resting hull puts it at about 1, so below 2 means it came down.
  EXPECT_LT(alive.transform().position().y, 2.0f) << "it did touch the ground";
  EXPECT_FALSE(deadRef);
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(bonus(), 100);
  EXPECT_EQ(EffectCopies::instance->shownOf(*explosion), 1u);
}

TEST_F(HeliEffectsTest, DeathStartsOnce) {
  // High up with no surface below, so no crash can remove the machine while h is still read.
  HeliEfffects& h = hoveringHelicopter(50.0f);
  step();
  hit(h, "C", 6);
  seconds(0.5f);
  EXPECT_EQ(h.call_counter, 5);
  // Hits on a machine already dying add no second bonus, unlike those on a general target.
  EXPECT_EQ(bonus(), 100);
  EXPECT_LT(h.a, 0.0f) << "the bar value runs on past empty";
}

}  // namespace
}  // namespace rs::testing
