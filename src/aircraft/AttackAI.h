#pragma once
// The aircraft flight package's attack AI: it flies its aircraft's flight system with axis and
// turn values only. With a target it comes round at its height (Approach), goes in when the
// target is near and ahead (AttackRun: a dive at it, or a level pass when `dive` is off),
// climbs and turns off once past or too close (BreakAway), flies home (Return) and comes in
// again. A helicopter's AI holds `standoff` from its target, facing it, instead of diving
// through. Without a target it circles beside the point where it started. It keeps off the
// ground and inside the map: out past `mapRadius` it says so once and turns back.

#include <cstdint>
#include <string>

#include "aircraft/FlightSystem.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

enum class AttackState : std::uint8_t { Circle, Approach, AttackRun, BreakAway, Return };

const char* attackStateName(AttackState state);

// What the AI sees when it picks its next state.
struct AttackView {
  bool hasTarget = false;
  float distance = 0.0f;      // to the target
  float angleOff = 0.0f;      // degrees between the nose and the target
  float stateTime = 0.0f;     // seconds in the current state
  float homeDistance = 0.0f;  // level distance to the circle's centre
  float clearance = 1e9f;     // to the ground below or ahead
  bool helicopter = false;
};

class AttackAI : public Component {
 public:
  Ref<FlightSystem> flight;  // the flight system it drives; the own entity's when unset
  Ref<Entity> target;        // what it attacks; unset: the player (tag "P") when findPlayer
  bool findPlayer = true;
  float height = 0.0f;  // height it comes in at; 0: the height it starts at
  float circleRadius = 90.0f;
  float engageRange = 0.0f;     // it takes on a target this near (0: at any distance)
  float attackRange = 400.0f;   // it goes in from this far
  float attackAngle = 30.0f;    // with the target this close to its nose, degrees
  float breakDistance = 70.0f;  // closer than this it breaks away
  float runTime = 0.0f;         // longest attack run, seconds; 0: the range at its speed
  float breakTime = 4.0f;       // seconds of climbing away
  bool dive = true;             // false: the run is a level pass over the target (a bomber)
  float maxDive = 35.0f;        // steepest dive, degrees
  float minClearance = 25.0f;   // never lower than this over the ground
  float standoff = 80.0f;       // helicopter: the distance it holds from its target
  float mapRadius = 1500.0f;    // level distance from mapCentre it keeps within
  Vec3 mapCentre{0.0f};
  bool startOn = true;  // false: switched off until another component switches it on

  void awake() override;
  void onEnable() override;

  void start() override;
  void update() override;

  AttackState state() const { return state_; }
  bool inAttackRun() const { return state_ == AttackState::AttackRun; }
  bool outsideMap() const { return outside_; }
  // Where the circle it flies without a target is centred: its home.
  const Vec3& circleCentre() const { return centre_; }

  // The state that follows `current` given what it sees (no side effects).
  AttackState decide(AttackState current, const AttackView& view) const;
  // Placed so that its circle leaves the map: the problem, or "" when there is none.
  std::string contentProblem() const;

 private:
  // The centre of its circle, beside where it is placed.
  Vec3 homeFromPlacement() const;
  AttackView look(const Entity* aim) const;
  float groundClearance() const;
  float longestRun() const;
  void enter(AttackState next);
  bool keepInsideMap();
  void fly(FlightSystem& system, const Vec3& heading, float wantedHeight, float wantedPitch,
           bool usePitch);
  void hover(FlightSystem& system, const Entity& aim);
  // Helicopter without a target: along `heading` at `forward` of its speed, at its height.
  void cruise(FlightSystem& system, const Vec3& heading, float forward);
  // Level heading along the circle round home, leaning back onto it when off.
  Vec3 circleHeading() const;

  Vec3 centre_{0.0f};
  AttackState state_ = AttackState::Circle;
  float stateStart_ = 0.0f;
  float nextLookup_ = 0.0f;
  float clearance_ = 1e9f;  // to the ground below or ahead, this frame
  float breakSide_ = 1.0f;  // +1 breaks right, -1 left
  bool outside_ = false;
  bool toldOutside_ = false;
};

}  // namespace rs
