#include "aircraft/AttackAI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

namespace {
constexpr float kFullTurnDegrees = 30.0f;  // a heading error this large turns at full rate
constexpr float kMaxBank = 50.0f;
constexpr float kBankGain = 1.0f / 15.0f;  // axis per degree of bank still to go
constexpr float kMaxClimb = 20.0f;
constexpr float kPitchPerUnit = 0.5f;  // degrees of climb per unit off the height
constexpr float kPitchGain = 1.0f / 10.0f;
constexpr float kLookupInterval = 1.0f;  // seconds between looks for the player
constexpr float kAheadSeconds = 1.5f;    // it looks this far ahead for high ground
constexpr float kGroundRay = 500.0f;
constexpr float kOutsideHysteresis = 0.85f;  // back inside this share of the radius: inside
constexpr float kLostFactor = 2.0f;          // this far past the centre it cannot come back
constexpr float kLetGoFactor = 1.5f;         // an engaged target is let go this far out

Vec3 level(const Vec3& v) { return Vec3(v.x, 0.0f, v.z); }

float signedDegrees(float angle) {
  angle = std::fmod(angle + 180.0f, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle - 180.0f;
}

// Degrees to turn right (positive) or left from level direction `from` to `to`.
float headingError(const Vec3& from, const Vec3& to) {
  const Vec3 f = level(from);
  const Vec3 h = level(to);
  if (glm::length(f) < 1e-4f || glm::length(h) < 1e-4f) return 0.0f;
  const Vec3 a = glm::normalize(f);
  const Vec3 b = glm::normalize(h);
  return std::atan2(glm::cross(a, b).y, glm::dot(a, b)) * kRadToDeg;
}
}  // namespace

const char* attackStateName(AttackState state) {
  switch (state) {
    case AttackState::Circle:
      return "Circle";
    case AttackState::Approach:
      return "Approach";
    case AttackState::AttackRun:
      return "AttackRun";
    case AttackState::BreakAway:
      return "BreakAway";
    case AttackState::Return:
      return "Return";
  }
  return "?";
}

void AttackAI::awake() {
  if (!startOn) setEnabled(false);
}

void AttackAI::onEnable() { startOn = true; }

Vec3 AttackAI::homeFromPlacement() const {
  // Circle to the right of the start, so it sets off along the circle.
  const Transform& t = transform();
  const Vec3 right = level(t.right());
  const float length = glm::length(right);
  return t.position() + (length > 0.0f ? right / length : axis::right) * circleRadius;
}

std::string AttackAI::contentProblem() const {
  if (!flight && !getComponent<FlightSystem>()) return "no FlightSystem to fly: flight is not set";
  if (mapRadius <= 0.0f) return {};
  const float reach = glm::length(level(homeFromPlacement() - mapCentre)) + circleRadius;
  if (reach <= mapRadius) return {};
  // A placed copy of a template is reported at the template's fields: name the copy.
  const Vec3 at = transform().position();
  return "'" + entity().name() + "' placed at (" + std::to_string(static_cast<int>(at.x)) + ", " +
         std::to_string(static_cast<int>(at.z)) + "): its circle (circleRadius " +
         std::to_string(static_cast<int>(circleRadius)) + ") reaches " +
         std::to_string(static_cast<int>(reach)) + " from the map's centre, past its mapRadius " +
         std::to_string(static_cast<int>(mapRadius));
}

void AttackAI::start() {
  if (!flight) flight = getComponent<FlightSystem>();
  if (!flight) log(entity().name() + ": the attack AI has no FlightSystem to fly, it idles");
  if (height <= 0.0f) {
    // Its starting height, but well clear of what lies below: a jet handed over low after
    // its take-off climbs to a safe height first.
    const Vec3 at = transform().position();
    height = at.y;
    if (PhysicsWorld* physics = services().physics) {
      if (auto below = physics->raycastSolid(at, -axis::up, kGroundRay, kAllLayers,
                                             getComponent<Rigidbody>())) {
        height = std::max(height, at.y - below->distance + 2.0f * minClearance);
      }
    }
  }
  centre_ = homeFromPlacement();
  centre_.y = height;
  stateStart_ = static_cast<float>(time().time());
}

AttackState AttackAI::decide(AttackState current, const AttackView& view) const {
  if (!view.hasTarget) return AttackState::Circle;
  // It takes on a target that comes near, and lets it go once well out of reach.
  if (engageRange > 0.0f) {
    const bool engaged = current != AttackState::Circle;
    if (view.distance > (engaged ? kLetGoFactor : 1.0f) * engageRange) return AttackState::Circle;
  }
  const bool lined = view.distance < attackRange && view.angleOff <= attackAngle;
  if (view.helicopter) {
    // A helicopter stays on its target while it is near: no passes, no breaking away.
    if (current == AttackState::AttackRun) {
      return view.distance > 1.25f * attackRange ? AttackState::Approach : AttackState::AttackRun;
    }
    return lined ? AttackState::AttackRun : AttackState::Approach;
  }
  switch (current) {
    case AttackState::Circle:
    case AttackState::Approach:
      if (view.distance < breakDistance) return AttackState::BreakAway;
      return lined ? AttackState::AttackRun : AttackState::Approach;
    case AttackState::AttackRun:
      // Past it, too close, too long or too low: pull out.
      if (view.distance < breakDistance || view.angleOff > 90.0f || view.stateTime > longestRun() ||
          view.clearance < 2.0f * minClearance) {
        return AttackState::BreakAway;
      }
      return AttackState::AttackRun;
    case AttackState::BreakAway:
      return view.stateTime >= breakTime ? AttackState::Return : AttackState::BreakAway;
    case AttackState::Return:
      return view.homeDistance <= circleRadius ? AttackState::Approach : AttackState::Return;
  }
  return current;
}

float AttackAI::longestRun() const {
  if (runTime > 0.0f) return runTime;
  const FlightSystem* system = flight.get();
  const float speed = system ? system->speed : 0.0f;
  return speed > 0.0f ? 1.5f * attackRange / speed : 1e9f;
}

float AttackAI::groundClearance() const {
  PhysicsWorld* physics = services().physics;
  if (!physics) return 1e9f;
  const Transform& t = transform();
  // The scenery alone: its own rockets, the player and other aircraft are no ground.
  float clearance = 1e9f;
  if (auto below = physics->raycastScenery(t.position(), -axis::up, kGroundRay, kAllLayers)) {
    clearance = below->distance;
  }
  const FlightSystem* system = flight.get();
  const float ahead = std::max(minClearance, (system ? system->speed : 0.0f) * kAheadSeconds);
  if (auto front = physics->raycastScenery(t.position(), t.forward(), ahead, kAllLayers)) {
    clearance = std::min(clearance, front->distance);
  }
  return clearance;
}

AttackView AttackAI::look(const Entity* aim) const {
  const Transform& t = transform();
  const Vec3 position = t.position();
  AttackView view;
  view.hasTarget = aim && aim->activeInHierarchy();
  if (view.hasTarget) {
    const Vec3 gap = aim->transform().position() - position;
    view.distance = glm::length(gap);
    view.angleOff = view.distance > 1e-4f ? angle(t.forward(), gap) : 0.0f;
  }
  view.stateTime = static_cast<float>(time().time()) - stateStart_;
  view.homeDistance = glm::length(level(position - centre_));
  view.clearance = clearance_;
  const FlightSystem* system = flight.get();
  view.helicopter = system && system->helicopter;
  return view;
}

void AttackAI::enter(AttackState next) {
  if (next == AttackState::BreakAway) {
    // Break to the side away from the target.
    const Entity* aim = target.get();
    const Vec3 gap = aim ? aim->transform().position() - transform().position() : Vec3(0.0f);
    breakSide_ = glm::cross(level(transform().forward()), level(gap)).y > 0.0f ? -1.0f : 1.0f;
  }
  state_ = next;
  stateStart_ = static_cast<float>(time().time());
}

bool AttackAI::keepInsideMap() {
  if (mapRadius <= 0.0f) return false;
  const float out = glm::length(level(transform().position() - mapCentre));
  if (out > kLostFactor * mapRadius) {
    log(entity().name() + " is lost past the map's edge: removed");
    world().destroy(entity());
    outside_ = false;
    return true;
  }
  if (!outside_ && out > mapRadius) {
    outside_ = true;
    if (!toldOutside_) log(entity().name() + " flew off the map: turning back");
    toldOutside_ = true;
  } else if (outside_ && out < kOutsideHysteresis * mapRadius) {
    outside_ = false;
  }
  if (outside_ && state_ != AttackState::Return) enter(AttackState::Return);
  return outside_;
}

Vec3 AttackAI::circleHeading() const {
  const Vec3 outward = level(transform().position() - centre_);
  const float distance = glm::length(outward);
  if (distance < 1e-3f) return level(transform().forward());
  const Vec3 radial = outward / distance;
  const Vec3 along = glm::cross(axis::up, radial);
  // Lean back onto the circle when off it.
  return along - radial * ((distance - circleRadius) / circleRadius);
}

void AttackAI::fly(FlightSystem& system, const Vec3& heading, float wantedHeight, float wantedPitch,
                   bool usePitch) {
  const Transform& t = transform();
  const Vec3 forward = t.forward();
  const float turn = std::clamp(headingError(forward, heading) / kFullTurnDegrees, -1.0f, 1.0f);

  // Positive pitch lowers the nose: above the height it dives gently, below it climbs.
  float pitchWanted =
      usePitch ? wantedPitch
               : std::clamp((t.position().y - wantedHeight) * kPitchPerUnit, -kMaxClimb, kMaxClimb);
  if (clearance_ < minClearance) pitchWanted = -kMaxClimb;
  const float pitchNow = -std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * kRadToDeg;
  const float pitch = std::clamp((pitchWanted - pitchNow) * kPitchGain, -1.0f, 1.0f);

  // Bank into the turn (right wing down is a negative bank angle), but pull out of a dive
  // with the wings level: banked, the pull would only turn it.
  const bool pullingOut = pitchNow > 5.0f && pitchWanted < 0.0f;
  const float bankWanted = pullingOut ? 0.0f : turn * kMaxBank;
  const float bank = -signedDegrees(t.eulerAngles().z);
  const float roll = std::clamp((bankWanted - bank) * kBankGain, -1.0f, 1.0f);

  system.AxisControl(Vec2(roll, pitch));
  system.TurnControl(turn);
}

void AttackAI::hover(FlightSystem& system, const Entity& aim) {
  const Transform& t = transform();
  const Vec3 gap = level(aim.transform().position() - t.position());
  const float distance = glm::length(gap);
  const float error = headingError(t.forward(), gap);
  system.TurnControl(std::clamp(error / kFullTurnDegrees, -1.0f, 1.0f));
  // Close in (or back off) to the standoff, only while facing the target.
  const float facing = std::max(0.0f, std::cos(error * kDegToRad));
  const float closing = std::clamp((distance - standoff) / std::max(standoff, 1.0f), -1.0f, 1.0f);
  system.AxisControl(Vec2(0.0f, closing * facing));
  float wanted = std::max(height, aim.transform().position().y);
  if (clearance_ < minClearance) {
    wanted = std::max(wanted, t.position().y + minClearance - clearance_);
  }
  system.LiftControl(std::clamp((wanted - t.position().y) / 10.0f, -1.0f, 1.0f));
}

void AttackAI::cruise(FlightSystem& system, const Vec3& heading, float forward) {
  const Transform& t = transform();
  system.AxisControl(Vec2(0.0f, forward));
  system.TurnControl(
      std::clamp(headingError(t.forward(), heading) / kFullTurnDegrees, -1.0f, 1.0f));
  float wanted = height;
  if (clearance_ < minClearance) {
    wanted = std::max(wanted, t.position().y + minClearance - clearance_);
  }
  system.LiftControl(std::clamp((wanted - t.position().y) / 10.0f, -1.0f, 1.0f));
}

void AttackAI::update() {
  FlightSystem* system = flight.get();
  if (!system) return;
  const float now = static_cast<float>(time().time());
  if (!target && findPlayer && now >= nextLookup_) {
    nextLookup_ = now + kLookupInterval;
    target = world().findWithTag("P");
  }
  const Entity* aim = target.get();
  if (aim && !aim->activeInHierarchy()) aim = nullptr;
  clearance_ = groundClearance();

  if (keepInsideMap()) {
    if (destroyed()) return;
    const Vec3 home = level(mapCentre - transform().position());
    if (system->helicopter) {
      cruise(*system, home, 1.0f);
    } else {
      fly(*system, home, height, 0.0f, false);
    }
    return;
  }
  const AttackState next = decide(state_, look(aim));
  if (next != state_) enter(next);

  const Vec3 position = transform().position();
  if (system->helicopter) {
    if (aim && state_ != AttackState::Circle) {
      hover(*system, *aim);
    } else {
      cruise(*system, circleHeading(), 0.5f);
    }
    return;
  }
  switch (state_) {
    case AttackState::Circle:
      fly(*system, circleHeading(), height, 0.0f, false);
      break;
    case AttackState::Approach:
      fly(*system, aim->transform().position() - position, height, 0.0f, false);
      break;
    case AttackState::AttackRun: {
      const Vec3 gap = aim->transform().position() - position;
      if (!dive) {
        fly(*system, gap, height, 0.0f, false);
        break;
      }
      const float down = std::atan2(-gap.y, std::max(glm::length(level(gap)), 1e-3f)) * kRadToDeg;
      fly(*system, gap, height, std::clamp(down, -kMaxClimb, maxDive), true);
      break;
    }
    case AttackState::BreakAway: {
      const Transform& t = transform();
      fly(*system, level(t.right() * breakSide_ + t.forward() * 0.3f), height, -kMaxClimb, true);
      break;
    }
    case AttackState::Return:
      fly(*system, centre_ - position, height, 0.0f, false);
      break;
  }
}

}  // namespace rs
