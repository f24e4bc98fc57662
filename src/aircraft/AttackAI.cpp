#include "aircraft/AttackAI.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"

namespace rs {

namespace {
constexpr float kFullTurnDegrees = 30.0f;  // a heading error this large turns at full rate
constexpr float kMaxClimbDegrees = 15.0f;
constexpr float kPitchPerUnit = 0.5f;      // degrees of climb per unit off the height

Vec3 level(const Vec3& v) { return Vec3(v.x, 0.0f, v.z); }

float signedDegrees(float angle) {
  angle = std::fmod(angle + 180.0f, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle - 180.0f;
}
}  // namespace

void AttackAI::start() {
  if (!flight) flight = getComponent<FlightSystem>();
  const Transform& t = transform();
  if (height <= 0.0f) height = t.position().y;
  // Circle to the right of the start, so it sets off along the circle.
  const Vec3 right = level(t.right());
  const float length = glm::length(right);
  centre_ = t.position() + (length > 0.0f ? right / length : axis::right) * circleRadius;
  centre_.y = height;
}

Vec3 AttackAI::wantedHeading() const {
  const Vec3 position = transform().position();
  if (const Entity* aim = target.get()) return level(aim->transform().position() - position);
  const Vec3 outward = level(position - centre_);
  const float distance = glm::length(outward);
  if (distance < 1e-3f) return level(transform().forward());
  const Vec3 radial = outward / distance;
  const Vec3 along = glm::cross(axis::up, radial);
  // Lean back onto the circle when off it.
  return along - radial * ((distance - circleRadius) / circleRadius);
}

void AttackAI::update() {
  FlightSystem* system = flight.get();
  if (!system) return;
  const Transform& t = transform();

  const Vec3 forward = level(t.forward());
  const Vec3 heading = wantedHeading();
  float turn = 0.0f;
  if (glm::length(forward) > 1e-4f && glm::length(heading) > 1e-4f) {
    const Vec3 f = glm::normalize(forward);
    const Vec3 h = glm::normalize(heading);
    const float error = glm::degrees(std::atan2(glm::cross(f, h).y, glm::dot(f, h)));
    turn = std::clamp(error / kFullTurnDegrees, -1.0f, 1.0f);
  }

  // Positive pitch lowers the nose: above the height it dives gently, below it climbs.
  const float wantedPitch =
      std::clamp((t.position().y - height) * kPitchPerUnit, -kMaxClimbDegrees, kMaxClimbDegrees);
  const float pitch = signedDegrees(t.eulerAngles().x);
  const float pitchAxis = std::clamp((wantedPitch - pitch) / 10.0f, -1.0f, 1.0f);

  system->AxisControl(Vec2(0.0f, pitchAxis));
  system->TurnControl(turn);
}

}  // namespace rs
