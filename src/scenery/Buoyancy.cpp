/*
 * Samples the wave height at four hull points and eases the entity's height, pitch and roll
 * towards the pose they give. The first pose is taken outright, so a hull does not rise into
 * place; later frames drift, sample, ease and write the transform, in that order. The eased values
 * count only while floating_ is set.
 */
#include "scenery/Buoyancy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/render/Water.h"
#include "scenery/SinkingWreck.h"

namespace rs {
namespace {

// The heading frame of a hull, flat on the sea.
void flatFrame(const Transform& t, Vec3& forward, Vec3& right, float& yawDegrees) {
  const Vec3 nose = t.forward();
  Vec3 f(nose.x, 0.0f, nose.z);
  // Nose straight up or down: the deck's up axis tells the heading.
  if (glm::dot(f, f) < 1e-8f) f = nose.y > 0.0f ? -t.up() : t.up();
  f.y = 0.0f;
  f = normalizedOrZero(f);
  if (glm::dot(f, f) < 0.5f) f = axis::forward;
  forward = f;
  right = glm::cross(axis::up, f);
  yawDegrees = std::atan2(f.x, f.z) * kRadToDeg;
}

}  // namespace

bool Buoyancy::findWater() {
  return sea_.get(world()) != nullptr;
}

bool Buoyancy::sinking() const {
  const SinkingWreck* wreck = getComponent<SinkingWreck>();
  return wreck && wreck->isActiveAndEnabled();
}

// Only reads the sea that findWater() looked up, so that call comes first; with no sea it gives
// back the entity's own height and no tilt.
void Buoyancy::surfacePose(float& height, float& pitch, float& roll) const {
  const Water* water = sea_.current();
  const Transform& t = transform();
  const Vec3 at = t.position();
  if (!water) {
    height = at.y;
    pitch = 0.0f;
    roll = 0.0f;
    return;
  }
  Vec3 forward;
  Vec3 right;
  float yaw = 0.0f;
  flatFrame(t, forward, right, yaw);
  const double now = time().time();
  auto sea = [&](const Vec3& point) {
    const Vec3 p = at + right * point.x + forward * point.z;
    return water->surfaceHeight(p.x, p.z, now);
  };
  const float hb = sea(bow);
  const float hs = sea(stern);
  const float hp = sea(port);
  const float hr = sea(starboard);
  height = (hb + hs + hp + hr) * 0.25f - draft;
  // The 0.1 floor keeps coincident or swapped hull points from giving a zero or negative span.
  // With the default length of 12, a bow 1.2 above the stern gives a pitch of about -5.7 degrees.
  const float length = std::max(0.1f, bow.z - stern.z);
  const float beam = std::max(0.1f, starboard.x - port.x);
  // Positive pitch lowers the nose; positive roll lifts the starboard side.
  pitch = std::clamp(-std::atan2(hb - hs, length) * kRadToDeg, -maxTilt, maxTilt);
  roll = std::clamp(std::atan2(hr - hp, beam) * kRadToDeg, -maxTilt, maxTilt);
}

void Buoyancy::start() {
  if (!findWater()) return;
  surfacePose(height_, pitch_, roll_);
  floating_ = true;
}

void Buoyancy::update() {
  if (sinking()) {
    // The wreck's own sinking moves it from here on.
    floating_ = false;
    setEnabled(false);
    return;
  }
  if (!findWater()) return;
  const float dt = time().deltaTime();
  float height = 0.0f;
  float pitch = 0.0f;
  float roll = 0.0f;
  Transform& t = transform();
  if (dt > 0.0f && (drift.x != 0.0f || drift.z != 0.0f)) {
    t.setPosition(t.position() + Vec3(drift.x, 0.0f, drift.z) * dt);
  }
  surfacePose(height, pitch, roll);
  if (!floating_) {
    height_ = height;
    pitch_ = pitch;
    roll_ = roll;
    floating_ = true;
  } else if (dt > 0.0f) {
    // Exponential easing does not depend on the frame rate: with lag 0.35, a 0.035 s frame closes
    // about 9.5% of the gap, and two half frames close the same.
    const float k = lag > 0.0f ? 1.0f - std::exp(-dt / lag) : 1.0f;
    height_ += (height - height_) * k;
    pitch_ += (pitch - pitch_) * k;
    roll_ += (roll - roll_) * k;
  }
  Vec3 forward;
  Vec3 right;
  float yaw = 0.0f;
  // Yaw is read back from the transform, so steering done elsewhere survives the write below.
  flatFrame(t, forward, right, yaw);
  const Vec3 at = t.position();
  t.setPositionAndRotation(Vec3(at.x, height_, at.z), fromEuler(Vec3(pitch_, yaw, roll_)));
}

}  // namespace rs
