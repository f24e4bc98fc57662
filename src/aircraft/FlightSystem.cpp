#include "aircraft/FlightSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

namespace {
constexpr Vec3 kEarthGravity{0.0f, -9.81f, 0.0f};
constexpr float kNoseFollow = 2.5f;     // how fast the nose swings onto the flight path, 1/s
constexpr float kKeel = 1.5f;           // how fast sideways slip dies away, 1/s
constexpr float kLiftPerRadian = 6.0f;  // extra lift per radian of nose above the path
constexpr float kStallRadians = 0.35f;  // past this the wing lifts no more
constexpr float kWingLevelling = 2.0f;  // 1/s
constexpr float kHoverResponse = 2.0f;  // how fast a helicopter meets its wanted climb, 1/s
constexpr float kHoverGlide = 1.2f;     // and its wanted ground speed, 1/s
constexpr float kHoverAttitude = 3.0f;  // and its wanted attitude, 1/s
constexpr float kParkedCheck = 5.0f;    // something this close below: standing, not flying

Vec3 level(const Vec3& v) { return Vec3(v.x, 0.0f, v.z); }

// A body this component pushes with forces; a kinematic one follows its transform instead.
Rigidbody* dynamicBody(const Component& c) {
  Rigidbody* body = c.getComponent<Rigidbody>();
  return body && !body->isKinematic ? body : nullptr;
}
}  // namespace

Vec3 FlightSystem::velocity() const {
  if (const Rigidbody* body = dynamicBody(*this)) return body->velocity();
  return velocity_;
}

float FlightSystem::airspeed() const { return glm::dot(velocity(), transform().forward()); }

void FlightSystem::awake() {
  if (!startOn) setEnabled(false);
}

void FlightSystem::onEnable() {
  startOn = true;  // a copy of a flying one flies too
  heading_ = transform().eulerAngles().y;
  launchPending_ = true;
}

void FlightSystem::launch() {
  launchPending_ = false;
  heading_ = transform().eulerAngles().y;
  if (helicopter || speed <= 0.0f || glm::length(velocity()) > 0.5f * speed) return;
  // Switched on in the air (placed in the sky, or dropped from a spawner) it flies on at once;
  // standing on a deck or the ground it starts its take-off run from rest.
  if (PhysicsWorld* physics = services().physics) {
    if (physics->raycastSolid(transform().position(), -axis::up, kParkedCheck, kAllLayers,
                              getComponent<Rigidbody>())) {
      return;
    }
  }
  const Vec3 cruise = transform().forward() * speed;
  if (Rigidbody* body = dynamicBody(*this)) {
    body->setVelocity(cruise);
  } else {
    velocity_ = cruise;
  }
}

Vec3 FlightSystem::turnAeroplane(float step, Vec3 velocity) {
  Transform& t = transform();
  // The turn value yaws nose and flight path together about the vertical.
  const float yaw = turn_ * turnRate * step;
  t.rotate(axis::up, yaw, Space::World);
  velocity = angleAxis(yaw, axis::up) * velocity;
  t.rotate(Vec3(axis_.y * pitchRate * step, 0.0f, -axis_.x * rollRate * step));
  if (SimpleControl && axis_.x == 0.0f) {
    Vec3 e = t.eulerAngles();
    e.z = lerpAngle(e.z, 0.0f, std::min(1.0f, kWingLevelling * step));
    t.setEulerAngles(e);
  }
  // The air swings the nose onto the flight path, so the turn the lift makes turns the nose.
  const float flying = glm::length(velocity);
  if (flying > 1e-3f && glm::dot(velocity, t.forward()) > 0.3f * speed) {
    const Vec3 nose = t.forward();
    const Vec3 pivot = glm::cross(nose, velocity / flying);
    const float sine = glm::length(pivot);
    if (sine > 1e-5f) {
      const float off = std::atan2(sine, glm::dot(nose, velocity / flying)) * kRadToDeg;
      const float swing = off * std::min(1.0f, kNoseFollow * step);
      t.setRotation(glm::normalize(angleAxis(swing, pivot / sine) * t.rotation()));
    }
  }
  return velocity;
}

void FlightSystem::turnHelicopter(float step) {
  heading_ = std::fmod(heading_ + turn_ * turnRate * step, 360.0f);
  // Positive pitch lowers the nose: it leans into the way it wants to go.
  const Quat wanted = fromEuler(Vec3(axis_.y * maxTilt, heading_, -axis_.x * maxTilt));
  Transform& t = transform();
  t.setRotation(slerp(t.rotation(), wanted, std::min(1.0f, kHoverAttitude * step)));
}

Vec3 FlightSystem::aeroplaneForces(const Vec3& v, const Vec3& gravity) const {
  if (speed <= 0.0f) return Vec3(0.0f);  // no flying speed: engine off, a dead weight
  const Transform& t = transform();
  const Vec3 forward = t.forward();
  const Vec3 up = t.up();
  const Vec3 right = t.right();
  const float cruise = std::max(speed, 1.0f);
  const float along = glm::dot(v, forward);
  const float weight = glm::length(gravity);

  const Vec3 push = forward * (thrust * std::clamp(throttle, 0.0f, 1.0f));
  const Vec3 drag = -v * (glm::length(v) * thrust / (cruise * cruise));
  // Lift grows with the square of the airspeed: at cruise and level it carries the weight.
  const float ratio = std::max(along, 0.0f) / cruise;
  const float attack = std::clamp(std::atan2(-glm::dot(v, up), std::max(along, 1e-3f)),
                                  -kStallRadians, kStallRadians);
  const float lift = weight * ratio * ratio * std::max(0.0f, 1.0f + kLiftPerRadian * attack);
  const Vec3 slip = -right * (glm::dot(v, right) * kKeel);
  return push + drag + up * lift + slip;
}

Vec3 FlightSystem::helicopterForces(const Vec3& v, const Vec3& gravity) const {
  const Transform& t = transform();
  Vec3 forward = level(t.forward());
  Vec3 right = level(t.right());
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : axis::forward;
  right = glm::length(right) > 1e-4f ? glm::normalize(right) : axis::right;
  // The rotor carries the weight whatever the speed; the stick asks for a ground speed.
  const Vec3 wanted = (forward * axis_.y + right * axis_.x) * speed;
  const Vec3 glide = (wanted - level(v)) * kHoverGlide;
  const float climb = (lift_ * climbSpeed - v.y) * kHoverResponse;
  return -gravity + glide + Vec3(0.0f, climb, 0.0f);
}

void FlightSystem::fixedUpdate() {
  const float step = time().deltaTime();
  if (step <= 0.0f) return;
  const PhysicsWorld* physics = services().physics;
  const Vec3 gravity = physics ? physics->gravity() : kEarthGravity;
  if (launchPending_) launch();
  Rigidbody* body = dynamicBody(*this);
  Vec3 v = body ? body->velocity() : velocity_;

  if (helicopter) {
    turnHelicopter(step);
  } else {
    v = turnAeroplane(step, v);
    if (body) body->setVelocity(v);
  }
  const Vec3 acceleration = helicopter ? helicopterForces(v, gravity) : aeroplaneForces(v, gravity);

  if (body) {
    // The attitude is flown here: knocks must not set it tumbling.
    body->setAngularVelocity(Vec3(0.0f));
    body->addForce(body->useGravity ? acceleration : acceleration + gravity,
                   ForceMode::Acceleration);
    return;
  }
  // No body (or a kinematic one): the same flight, moving the transform.
  velocity_ = v + (acceleration + gravity) * step;
  transform().setPosition(transform().position() + velocity_ * step);
}

void FlightSystem::onDisable() {
  // A body flown by forces keeps its own speed. One that flew as a kinematic body (moved
  // along its transform) gets the speed it had, so made dynamic it falls on along its path.
  Rigidbody* body = getComponent<Rigidbody>();
  if (body && body->isKinematic && entity().activeInHierarchy()) body->setVelocity(velocity_);
}

}  // namespace rs
