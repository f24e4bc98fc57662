// The attack AI: its states from what it sees, real attack runs flown in a world, the
// helicopter's standoff, the map's edge, and the weapon that fires only on the run.

#include <algorithm>
#include <string>
#include <vector>

#include "aircraft/AircraftFixture.h"
#include "enemies/aircraft/AttackRunFire.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs::testing {
namespace {

using S = AttackState;

// GoogleTest builds a new fixture for each test, so every test starts with its own world and
// physics; only the registry is shared between them.
class AttackMachineTest : public AircraftWorld {
 protected:
  // Builds an aeroplane with its AI through the base fixture and hands back the AI, which is there
  // because withAI is true. Tests reach the entity and its other components through it.
  AttackAI& jet(const Vec3& position, const char* name = "Jet") {
    FlightSystem& f = aircraft(position, true, false, name);
    f.speed = 45.0f;
    f.turnRate = 30.0f;
    f.pitchRate = 30.0f;
    return *f.getComponent<AttackAI>();
  }
  // Counts lines containing the text, not occurrences, so names used in one test must not contain
  // each other. The const_cast lets this const helper call log() on the world.
  int logLinesWith(const std::string& text) const {
    const auto& lines = const_cast<World&>(world).log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
};

// Calls decide() directly with made-up views, so no world is stepped and each row depends only on
// its own numbers.
TEST_F(AttackMachineTest, StatesFollowFromDistanceAngleAndTime) {
  AttackAI& ai = jet(Vec3(0.0f, 100.0f, 0.0f));  // range 400, angle 30, break 70, break 4 s
  // The rows at 3 s and 9 s lie on either side of this limit.
  ai.runTime = 8.0f;
  struct Case {
    S from;
    bool target;
    float distance, angleOff, stateTime, homeDistance, clearance;
    S expected;
  };
  const Case cases[] = {
      {S::Approach, false, 100, 0, 0, 0, 1e9f, S::Circle},  // target gone
      {S::AttackRun, false, 100, 0, 0, 0, 1e9f, S::Circle},
      {S::Circle, true, 900, 0, 0, 0, 1e9f, S::Approach},      // a target appears
      {S::Approach, true, 900, 5, 0, 0, 1e9f, S::Approach},    // too far
      {S::Approach, true, 300, 60, 0, 0, 1e9f, S::Approach},   // near, not ahead
      {S::Approach, true, 300, 20, 0, 0, 1e9f, S::AttackRun},  // near and ahead
      {S::Approach, true, 50, 120, 0, 0, 1e9f, S::BreakAway},  // too close to line up
      {S::AttackRun, true, 200, 10, 3, 0, 1e9f, S::AttackRun},
      {S::AttackRun, true, 60, 10, 3, 0, 1e9f, S::BreakAway},    // too close
      {S::AttackRun, true, 150, 100, 3, 0, 1e9f, S::BreakAway},  // passed it
      {S::AttackRun, true, 200, 10, 9, 0, 1e9f, S::BreakAway},   // run too long
      {S::AttackRun, true, 200, 10, 3, 0, 10, S::BreakAway},     // ground close
      {S::BreakAway, true, 200, 150, 3, 0, 1e9f, S::BreakAway},
      {S::BreakAway, true, 200, 150, 4, 0, 1e9f, S::Return},
      {S::Return, true, 500, 150, 4, 300, 1e9f, S::Return},
      {S::Return, true, 500, 150, 4, 80, 1e9f, S::Approach},  // home again: next pass
  };
  for (const Case& c : cases) {
    AttackView v;
    v.hasTarget = c.target;
    v.distance = c.distance;
    v.angleOff = c.angleOff;
    v.stateTime = c.stateTime;
    v.homeDistance = c.homeDistance;
    v.clearance = c.clearance;
    EXPECT_EQ(ai.decide(c.from, v), c.expected)
        << attackStateName(c.from) << " at " << c.distance << " / " << c.angleOff << " deg / "
        << c.stateTime << " s";
  }
  // With an engage range it leaves a far target alone, and lets an engaged one go only
  // once it is well beyond.
  ai.engageRange = 600.0f;
  AttackView far;
  far.hasTarget = true;
  far.distance = 700.0f;
  // 700 is beyond the range of 600, so a circling aircraft does not start on the target, while one
  // already breaking away keeps its state. At 950 that one gives up too, so the limit for letting
  // go lies between the two distances.
  EXPECT_EQ(ai.decide(S::Circle, far), S::Circle);
  EXPECT_EQ(ai.decide(S::BreakAway, far), S::BreakAway);
  far.distance = 950.0f;
  EXPECT_EQ(ai.decide(S::BreakAway, far), S::Circle);
  ai.engageRange = 0.0f;

  // A helicopter stays on the target instead of passing it.
  AttackView h;
  h.hasTarget = true;
  h.helicopter = true;
  h.distance = 60.0f;
  h.angleOff = 10.0f;
  EXPECT_EQ(ai.decide(S::Approach, h), S::AttackRun);
  // The jet row with the same distance of 60 and angle of 10 breaks away; the helicopter keeps its
  // run.
  EXPECT_EQ(ai.decide(S::AttackRun, h), S::AttackRun);
  h.distance = 600.0f;
  // 600 is beyond the attack range of 400, so it closes in again rather than breaking away.
  EXPECT_EQ(ai.decide(S::AttackRun, h), S::Approach);
}

// Flies the whole loop in a stepped world and checks the order of states, the lowest height and
// how near the runs come.
TEST_F(AttackMachineTest, JetFliesPassAfterPassAtAGroundTarget) {
  ground(0.0f);
  AttackAI& ai = jet(Vec3(0.0f, 120.0f, -600.0f));
  Entity& tank = point(Vec3(150.0f, 2.0f, 300.0f), "Tank");
  ai.target = &tank;
  std::vector<S> seen;
  float lowest = 1e9f, closest = 1e9f;
  for (int i = 0; i < 50 * 120; ++i) {
    step();
    // Only changes are recorded, so a state held for hundreds of frames appears once and the list
    // can be compared with a short sequence.
    if (seen.empty() || seen.back() != ai.state()) seen.push_back(ai.state());
    lowest = std::min(lowest, ai.transform().position().y);
    // Distances outside a run do not count. If no run ever happened, closest would stay at 1e9 and
    // the last check would fail.
    if (ai.inAttackRun()) {
      closest =
          std::min(closest, glm::length(ai.transform().position() - tank.transform().position()));
    }
  }
  std::string order;
  for (S s : seen) order += std::string(attackStateName(s)) + " ";
  // The sequence goes on to a second AttackRun, so a jet that attacks once and never comes back
  // fails.
  const std::vector<S> pass{S::Approach, S::AttackRun, S::BreakAway,
                            S::Return,   S::Approach,  S::AttackRun};
  // The search accepts any states before and after, but the six must follow one another without a
  // gap. On failure the order flown is printed.
  EXPECT_NE(std::search(seen.begin(), seen.end(), pass.begin(), pass.end()), seen.end()) << order;
  EXPECT_GT(lowest, 15.0f) << "it pulls out above the ground";
  EXPECT_LT(closest, 150.0f) << "its dive takes it at the target";
}

TEST_F(AttackMachineTest, HelicopterHoldsItsStandoffFacingTheTarget) {
  FlightSystem& f = aircraft(Vec3(0.0f, 40.0f, 0.0f), true, true, "Gunship");
  f.speed = 15.0f;
  AttackAI& ai = *f.getComponent<AttackAI>();
  ai.standoff = 80.0f;
  ai.attackRange = 250.0f;
  // The level distance is 250, from 200 and 150, so it has to turn round and close about 170 to
  // reach its standoff. At speed 15 that takes under 12 seconds, and the 40 below leave time to
  // settle.
  Entity& player = point(Vec3(-200.0f, 60.0f, -150.0f), "Player");  // behind, to the left
  ai.target = &player;
  seconds(40.0f);
  const Vec3 gap = player.transform().position() - ai.transform().position();
  // Height is left out of the gap, since the standoff is measured level here; 65 to 95 passes. The
  // climb from 40 to 60 is checked on its own below.
  EXPECT_NEAR(glm::length(Vec3(gap.x, 0.0f, gap.z)), 80.0f, 15.0f);
  EXPECT_LT(angle(ai.transform().forward(), Vec3(gap.x, 0.0f, gap.z)), 15.0f);
  EXPECT_NEAR(ai.transform().position().y, 60.0f, 5.0f) << "up at the target's height";
  EXPECT_TRUE(ai.inAttackRun());
}

TEST_F(AttackMachineTest, WithoutATargetItFindsThePlayer) {
  AttackAI& ai = jet(Vec3(0.0f, 100.0f, 0.0f));
  // Nothing in the world is tagged P yet, so it has no target to find and must be circling.
  seconds(2.0f);
  EXPECT_EQ(ai.state(), S::Circle);
  Entity& player = point(Vec3(0.0f, 100.0f, 600.0f), "Player");
  player.setTag("P");
  // The AI gets a second and a half to notice the new player, so the test does not ask for a
  // search on every frame. Any state other than Circle will do afterwards.
  seconds(1.5f);
  EXPECT_EQ(ai.target.get(), &player);
  EXPECT_NE(ai.state(), S::Circle);
}

TEST_F(AttackMachineTest, OffTheMapItSaysSoOnceAndTurnsBack) {
  struct Case {
    const char* name;
    bool helicopter;
  };
  for (const Case c : {Case{"Stray Jet", false}, Case{"Stray Gunship", true}}) {
    FlightSystem& f = aircraft(Vec3(0.0f, 100.0f, 250.0f), true, c.helicopter, c.name);
    // It starts 50 inside the edge and heads straight for it, so both kinds are sure to be tested
    // near the border.
    f.speed = c.helicopter ? 15.0f : 45.0f;  // nose out, +z
    AttackAI& ai = *f.getComponent<AttackAI>();
    ai.findPlayer = false;
    ai.mapRadius = 300.0f;
    ai.circleRadius = 200.0f;  // its circle takes it out of the map
    float farthest = 0.0f;
    for (int i = 0; i < 50 * 60; ++i) {
      step();
      const Vec3 p = ai.transform().position();
      farthest = std::max(farthest, glm::length(Vec3(p.x, 0.0f, p.z)));
    }
    // Exactly one line is expected, although it may spend many frames outside.
    EXPECT_EQ(logLinesWith(std::string(c.name) + " flew off the map"), 1) << c.name;
    // The lower bound proves that it really left the map, without which the upper bound would
    // prove nothing about turning back.
    EXPECT_GT(farthest, 300.0f) << c.name;
    EXPECT_LT(farthest, 450.0f) << c.name << " turned back";
    EXPECT_NEAR(ai.transform().position().y, 100.0f, 10.0f) << c.name;
    // Removed before the next case, so the two aircraft never share the world.
    world.destroy(ai.entity());
    step();
  }
}

TEST_F(AttackMachineTest, FarPastTheEdgeItIsRemoved) {
  AttackAI& ai = jet(Vec3(0.0f, 100.0f, 1000.0f), "Lost Jet");
  ai.mapRadius = 300.0f;
  // A Ref turns false once its entity is gone, whereas `ai` must not be used after the removal.
  Ref<Entity> lost = &ai.entity();
  step(2);
  EXPECT_FALSE(lost);
  // Matches the name alone, so a second message about this jet, whatever its wording, would fail
  // the test.
  EXPECT_EQ(logLinesWith("Lost Jet"), 1);
}

TEST_F(AttackMachineTest, WeaponFiresOnlyOnTheAttackRun) {
  ground(0.0f);
  AttackAI& ai = jet(Vec3(0.0f, 120.0f, -600.0f));
  Entity& tank = point(Vec3(0.0f, 2.0f, 300.0f), "Tank");
  ai.target = &tank;
  Entity& rocket = point(Vec3(0.0f, -500.0f, 0.0f), "Rocket");
  // The rocket serves only as the rail's template, hidden and far below the ground.
  rocket.setActive(false);
  auto& rail = ai.entity().addComponent<ShootGuideMissile>();
  rail.shootPos = &ai.entity();
  rail.missile = &rocket;
  auto& fire = ai.entity().addComponent<AttackRunFire>();
  int runFrames = 0, mismatches = 0;
  for (int i = 0; i < 50 * 60; ++i) {
    step();
    runFrames += ai.inAttackRun() ? 1 : 0;
    mismatches += rail.shootable != ai.inAttackRun() ? 1 : 0;
  }
  // Without a single run, a rail that never fires would pass the comparison.
  EXPECT_GT(runFrames, 0);
  // The two are allowed over the whole loop, not for each switch.
  EXPECT_LE(mismatches, 2) << "a frame's lag at each switch at most";

  // A bomber's level pass lets go only once it is over the target; a disabled AI holds fire.
  ai.dive = false;
  fire.releaseRange = 40.0f;
  int released = 0, wide = 0;
  for (int i = 0; i < 50 * 60; ++i) {
    step();
    if (!rail.shootable) continue;
    ++released;
    Vec3 gap = tank.transform().position() - ai.transform().position();
    // The extra 1 over the release range allows for movement between the decision and this
    // measurement: at speed 45 and 50 steps a second, a jet covers 0.9 in a step.
    wide += glm::length(Vec3(gap.x, 0.0f, gap.z)) > 41.0f ? 1 : 0;
  }
  // Makes sure the check on wide releases was not passed by never releasing.
  EXPECT_GT(released, 0) << "its passes take it over the target";
  EXPECT_EQ(wide, 0);
  ai.setEnabled(false);
  step(2);
  EXPECT_FALSE(rail.shootable);
}

}  // namespace
}  // namespace rs::testing
