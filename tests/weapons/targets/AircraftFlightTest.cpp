// The enemy aircraft of the range: the attack AI flying its flight system, and its fall.

#include <algorithm>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "weapons/targets/TargetFixture.h"

namespace rs::testing {
namespace {

// Flies an enemy aircraft through the physics world and judges it by the path it takes. The
// aircraft helper builds a body without gravity, a flight system and the attack AI, and the tests
// control it through the AI's target: none to circle, another entity to attack, itself to fly
// straight. Positions are sampled every frame where the extremes of the path matter, since the
// final position alone would say little.
class AircraftFlightTest : public TargetWorld {
 protected:
  AttackAI& aircraft(const Vec3& position) {
    Entity& e = world.createEntity("Aircraft");
    e.transform().setPosition(position);
    Rigidbody& body = e.addComponent<Rigidbody>();
    body.useGravity = false;
    e.addComponent<BoxCollider>().size = Vec3(2.0f);
    e.addComponent<FlightSystem>();
    return e.addComponent<AttackAI>();
  }
};

TEST_F(AircraftFlightTest, CirclesAtASteadyHeight) {
  AttackAI& ai = aircraft(Vec3(0.0f, 60.0f, 0.0f));
  step();
  // Each extreme starts where the first sample is sure to replace it.
  float lowest = 1e9f, highest = -1e9f, nearest = 1e9f, farthest = 0.0f;
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i < 1500; ++i) {
    step();
    const Vec3 p = ai.transform().position();
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    // Height is left out of the distance, since it has its own limits above and below.
    const float fromCentre = glm::length(Vec3(p.x, 0.0f, p.z) -
                                         Vec3(ai.circleCentre().x, 0.0f, ai.circleCentre().z));
    nearest = std::min(nearest, fromCentre);
    farthest = std::max(farthest, fromCentre);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  EXPECT_GT(lowest, 57.0f);
  EXPECT_LT(highest, 63.0f);
  EXPECT_GT(nearest, 0.6f * ai.circleRadius);
  EXPECT_LT(farthest, 1.4f * ai.circleRadius);
  // A full circle spans two radii along x, so 1.5 leaves room for an uneven one.
  EXPECT_GT(maxX - minX, 1.5f * ai.circleRadius) << "it goes all the way round";
}

TEST_F(AircraftFlightTest, FliesAtItsTarget) {
  AttackAI& ai = aircraft(Vec3(0.0f, 60.0f, 0.0f));
  Entity& goal = world.createEntity("Goal");
  // The goal is 500 units away at the aircraft's own height, from sides of 400 and 300.
  goal.transform().setPosition(Vec3(-400.0f, 60.0f, -300.0f));  // behind and to the left
  ai.target = &goal;
  float nearest = 1e9f;
  for (int i = 0; i < 2000; ++i) {
    step();
    const Vec3 gap = ai.transform().position() - goal.transform().position();
    // The closest approach is kept because the aircraft breaks off near its target and may be far
    // away again by the last frame.
    nearest = std::min(nearest, glm::length(gap));
  }
  EXPECT_LT(nearest, ai.breakDistance + 10.0f) << "its run takes it up to its target";
  EXPECT_NEAR(ai.transform().position().y, 60.0f, 5.0f);
}

TEST_F(AircraftFlightTest, SwitchedOffWithGravityItFallsOnAlongItsPath) {
  AttackAI& ai = aircraft(Vec3(0.0f, 60.0f, 0.0f));
  ai.target = &ai.entity();  // straight on
  step(10);
  const Vec3 before = ai.transform().position();
  // The heading is taken before the controls go off, as the fall is compared with the path flown
  // until then.
  const Vec3 heading = ai.transform().forward();
  ai.setEnabled(false);
  // Both components must be off, or the aircraft would still be flown while gravity pulls on it.
  ai.getComponent<FlightSystem>()->setEnabled(false);
  ai.getComponent<Rigidbody>()->useGravity = true;
  seconds(1.0f);
  const Vec3 moved = ai.transform().position() - before;
  // Free fall covers about 4.9 units in a second, so 3 leaves a margin. The next check wants over
  // 15 units along the old heading, showing that the speed was kept.
  EXPECT_LT(moved.y, -3.0f);
  EXPECT_GT(glm::dot(Vec3(moved.x, 0.0f, moved.z), heading), 15.0f);
}

}  // namespace
}  // namespace rs::testing
