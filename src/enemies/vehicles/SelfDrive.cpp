/*
 * Steers a wheeled car round a closed loop of waypoint nodes. start collects the nodes and the
 * wheel parts, and fixedUpdate does nothing unless both searches succeeded. Each physics step
 * first aims targetSteerAngle at the current node and applies the normal torque. Sensors runs
 * after that and may replace both when a ray hits something, so the order of the calls decides who
 * wins. LerpToSteerAngle comes last and eases the front wheels towards whichever angle is left
 * standing.
 */
#include "enemies/vehicles/SelfDrive.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

namespace {

constexpr float kNodeReach = 13.0f;        // closer than this to a node: on to the next
constexpr float kStuckSeconds = 10.0f;     // avoiding time, over all episodes, before backing up
constexpr float kReverseTorque = -100.0f;

// Active descendants of `root`, depth first in hierarchy order; the root itself is left out.
void collectNodes(const Entity& root, std::vector<Ref<Entity>>& out) {
  for (Entity* child : root.children()) {
    // Skipping here also skips the recursion, so an inactive node takes its whole subtree out of
    // the path.
    if (!child->activeSelf()) continue;
    out.emplace_back(child);
    collectNodes(*child, out);
  }
}

// The first entity named `name` in a depth-first walk that starts with `root` itself.
Entity* findNamed(Entity& root, std::string_view name) {
  // Inactive entities match too, unlike in collectNodes, and the first match hides later ones of
  // the same name.
  if (root.name() == name) return &root;
  for (Entity* child : root.children()) {
    if (Entity* found = findNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void SelfDrive::start() {
  // Overwrites whatever maxTorque held before; a value written after start is picked up by the
  // next physics step.
  maxTorque = bodyTorqe;
  // Both searches run before their results are combined, so a unit lacking a path and wheels logs
  // both problems.
  const bool path = findPath();
  const bool wheels = findWheels();
  ready_ = path && wheels;
  if (Entity* car = TargetCar.get()) body_ = car->getComponentInParent<Rigidbody>();
}

bool SelfDrive::findPath() {
  nodes.clear();
  Entity* root = Waypoint_tag.empty() ? nullptr : world().findWithTag(Waypoint_tag);
  waypoint = root;
  if (!root) {
    log("No waypoints on " + entity().name() + ": nothing tagged '" + Waypoint_tag +
        "', it stays put");
    return false;
  }
  collectNodes(*root, nodes);
  if (nodes.empty()) {
    log("No waypoints on " + entity().name() + ": path '" + root->name() +
        "' has no active nodes, it stays put");
    return false;
  }
  // ApplySteer and CheckNodeDistance index nodes with currentNode unchecked and rely on this
  // range. With 5 nodes, a preset 9 becomes 4 and -2 becomes 0.
  currentNode = std::clamp(currentNode, 0, static_cast<int>(nodes.size()) - 1);
  return true;
}

bool SelfDrive::findWheels() {
  Entity* car = TargetCar.get();
  if (!car) {
    log("SelfDrive on " + entity().name() + ": no TargetCar, it stays put");
    return false;
  }
  // Collects every absent part before reporting, so a single log line can read "FR, rl_wheel".
  std::string missing;
  auto collider = [&](const char* name) -> WheelCollider* {
    Entity* e = findNamed(*car, name);
    WheelCollider* w = e ? e->getComponent<WheelCollider>() : nullptr;
    if (!w) missing += std::string(missing.empty() ? "" : ", ") + name;
    return w;
  };
  auto model = [&](const char* name) -> Entity* {
    Entity* e = findNamed(*car, name);
    if (!e) missing += std::string(missing.empty() ? "" : ", ") + name;
    return e;
  };
  FL = collider("FL");
  FR = collider("FR");
  BL = collider("BL");
  BR = collider("BR");
  TireFR = model("fr_wheel");
  TireFL = model("fl_wheel");
  TireRR = model("rr_wheel");
  TireRL = model("rl_wheel");
  if (missing.empty()) return true;
  log("SelfDrive on " + entity().name() + ": '" + car->name() + "' lacks wheel parts " + missing +
      ", it stays put");
  return false;
}

void SelfDrive::fixedUpdate() {
  if (!ready_ || !TargetCar) return;
  ApplySteer();
  Engine(maxTorque);
  UpdateMeshPos();
  // Runs after ApplySteer, so a node advanced to here is first steered at in the next step.
  CheckNodeDistance();
  Sensors();
  LerpToSteerAngle();
}

void SelfDrive::Engine(float Torque) {
  for (const Ref<WheelCollider>* wheel : {&FL, &FR, &BL, &BR}) {
    if (WheelCollider* w = wheel->get()) w->motorTorque = Torque;
  }
}

void SelfDrive::ApplySteer() {
  Entity* car = TargetCar.get();
  if (!car || nodes.empty()) return;
  const Entity* node = nodes[static_cast<std::size_t>(currentNode)].get();
  if (!node) return;
  // In the car's own space x is the sideways offset, so x / length lies in -1..1 and its sign
  // picks the side. A node at local (3, 0, 4) has length 5, and 3 / 5 * 70 gives 42 degrees.
  const Vec3 p = car->transform().inverseTransformPoint(node->transform().position());
  const float length = glm::length(p);
  // Standing on the node itself: no side to steer to.
  targetSteerAngle = length > 1e-6f ? p.x / length * maxSteerAngle : 0.0f;
}

void SelfDrive::UpdateMeshPos() {
  auto copy = [](const Ref<WheelCollider>& wheel, const Ref<Entity>& tire) {
    const WheelCollider* w = wheel.get();
    Entity* t = tire.get();
    if (!w || !t) return;
    Vec3 position;
    Quat rotation;
    w->getWorldPose(position, rotation);
    t->transform().setPositionAndRotation(position, rotation);
  };
  copy(FL, TireFL);
  copy(FR, TireFR);
  copy(BL, TireRL);
  copy(BR, TireRR);
}

void SelfDrive::CheckNodeDistance() {
  Entity* car = TargetCar.get();
  if (!car || nodes.empty()) return;
  const Entity* node = nodes[static_cast<std::size_t>(currentNode)].get();
  if (!node) return;
  // The distance is measured in three dimensions, so a height difference between car and node
  // counts too.
  if (glm::length(car->transform().position() - node->transform().position()) < kNodeReach) {
    // Wraps to close the loop: with 4 nodes, index 3 is followed by 0.
    currentNode = currentNode + 1 >= static_cast<int>(nodes.size()) ? 0 : currentNode + 1;
  }
}

void SelfDrive::Sensors() {
  Entity* car = TargetCar.get();
  PhysicsWorld* physics = services().physics;
  if (!car || !physics) return;
  const Transform& t = car->transform();
  const Vec3 up = t.up();
  const Vec3 forward = t.forward();
  const Vec3 right = t.right();
  const Vec3 start = t.position() + up * frontSensorPos.y + forward * frontSensorPos.z;
  // The rays start inside the car's own colliders, and a trigger (a mission area, a target's
  // hit volume) is no obstacle: they look past both.
  const Rigidbody* own = body_.get();
  auto hits = [&](const Vec3& from, const Vec3& direction, float length) {
    return physics->raycastSolid(from, direction, length, kAllLayers, own);
  };
  avoiding = false;
  // Steering share, later multiplied by maxSteerAngle: negative turns left, away from hits on the
  // right, and positive turns right.
  float m = 0.0f;

  const float sideLength = sensorLength / 5.0f;
  if (hits(start, right, sideLength)) {
    avoiding = true;
    m = -1.0f;
  }
  if (hits(start, -right, sideLength)) {
    avoiding = true;
    m = 1.0f;
  }

  const Vec3 frontRight = start + right * frontSideSensorPos;
  // The angled ray is cast only when the straight one misses, so this corner adds either 1 or 0.5,
  // never both.
  if (hits(frontRight, forward, sensorLength)) {
    avoiding = true;
    m -= 1.0f;
  } else if (hits(frontRight, angleAxis(frontSensorAngle, up) * forward, sensorLength)) {
    avoiding = true;
    m -= 0.5f;
  }

  const Vec3 frontLeft = start - right * frontSideSensorPos;
  if (hits(frontLeft, forward, sensorLength)) {
    avoiding = true;
    m += 1.0f;
  } else if (hits(frontLeft, angleAxis(-frontSensorAngle, up) * forward, sensorLength)) {
    avoiding = true;
    m += 0.5f;
  }

  // True when no earlier ray hit and also when the hits cancel out, such as -1 and +1 from both
  // front corners. The exact comparison works because m is built only from multiples of 0.5, which
  // floats hold exactly.
  if (m == 0.0f) {
    if (auto centre = hits(start, forward, sensorLength)) {
      avoiding = true;
      m = centre->normal.x < 0.0f ? 0.5f : -0.5f;
    }
  }

  if (!avoiding) {
    isStuck = false;  // the countdown is not refilled: it spans every avoiding episode
    return;
  }
  // Replaces the angle ApplySteer set earlier in this step.
  targetSteerAngle = m * maxSteerAngle;
  countdown = std::max(countdown - time().fixedDeltaTime(), 0.0f);
  // Once set, isStuck keeps the unit reversing on each step until one finds nothing to avoid; the
  // refilled countdown does not end it.
  if (countdown <= 0.0f) {
    isStuck = true;
    countdown = kStuckSeconds;
  }
  // Overrides the torque fixedUpdate applied before calling Sensors.
  if (isStuck) Engine(kReverseTorque);
}

void SelfDrive::LerpToSteerAngle() {
  // Share of the remaining angle covered per step. With a 0.02 s step and turnSpeed 5 it is 0.1,
  // so a wheel at 0 with a target of 42 moves to 4.2 first, then by ever smaller amounts.
  const float t = time().fixedDeltaTime() * turnSpeed;
  for (const Ref<WheelCollider>* wheel : {&FL, &FR}) {
    if (WheelCollider* w = wheel->get()) w->steerAngle = lerp(w->steerAngle, targetSteerAngle, t);
  }
}

}  // namespace rs
