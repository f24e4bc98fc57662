#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace rs {
namespace {

constexpr float kEpsilon = 1e-6f;

float wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0.0f) w += 360.0f;
  // fmod of a tiny negative number can round up to exactly 360.
  return w >= 360.0f ? 0.0f : w;
}

}  // namespace

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }

float smoothstep(float a, float b, float t) {
  const float u = clamp01(t);
  const float s = 3.0f * u * u - 2.0f * u * u * u;
  return a + (b - a) * s;
}

float repeat(float t, float length) {
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float deltaAngle(float a, float b) {
  float d = repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < kEpsilon) return target;
  return current + d / len * maxDelta;
}

Quat angleAxis(float degrees, const Vec3& axisVector) {
  // A zero axis (the cross product of parallel vectors) turns nothing rather than giving a
  // NaN rotation that would stick to the entity for good.
  if (glm::dot(axisVector, axisVector) < kEpsilon * kEpsilon) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::angleAxis(degrees * kDegToRad, glm::normalize(axisVector));
}

Quat fromEuler(const Vec3& e) {
  // z (bank) first, then x (pitch), then y (yaw), each about the world axes.
  return angleAxis(e.y, axis::up) * angleAxis(e.x, axis::right) * angleAxis(e.z, axis::forward);
}

Vec3 toEuler(const Quat& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float m12 = m[2][1];  // row 1, column 2 = -sin(x)
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  if (std::fabs(sx) < 0.9999995f) {
    y = std::atan2(m[2][0], m[2][2]);  // sin(y)cos(x), cos(y)cos(x)
    z = std::atan2(m[0][1], m[1][1]);  // cos(x)sin(z), cos(x)cos(z)
  } else {
    // Looking straight up or down: bank and yaw share an axis; put it all in yaw.
    z = 0.0f;
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrap360(x * kRadToDeg), wrap360(y * kRadToDeg), wrap360(z * kRadToDeg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::dot(forward, forward) < kEpsilon * kEpsilon) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < kEpsilon) {
    // Up is parallel to forward: any perpendicular right axis will do.
    x = glm::cross(std::fabs(z.y) < 0.9f ? axis::up : axis::forward, z);
  }
  x = glm::normalize(x);
  const Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

Quat lerp(const Quat& a, const Quat& b, float t) {
  const float u = clamp01(t);
  // Interpolate the short way round, then renormalise.
  const Quat target = glm::dot(a, b) < 0.0f ? -b : b;
  const Quat mixed(a.w + (target.w - a.w) * u, a.x + (target.x - a.x) * u,
                   a.y + (target.y - a.y) * u, a.z + (target.z - a.z) * u);
  return glm::normalize(mixed);
}

float angle(const Quat& a, const Quat& b) {
  const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float total = angle(from, to);
  if (total < kEpsilon) return to;
  return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

float angle(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.0f;
  const float c = std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRadToDeg;
}

Vec3 slerp(const Vec3& a, const Vec3& b, float t) {
  const float u = clamp01(t);
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la < kEpsilon || lb < kEpsilon) return a + (b - a) * u;
  const Vec3 na = a / la;
  const Vec3 nb = b / lb;
  const float c = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
  const float theta = std::acos(c);
  const float length = la + (lb - la) * u;
  if (theta < 1e-5f) return glm::normalize(na + (nb - na) * u) * length;
  Vec3 axisVector = glm::cross(na, nb);
  if (glm::dot(axisVector, axisVector) < 1e-12f) {
    // Opposite directions: turn about any axis perpendicular to a.
    axisVector = glm::cross(na, std::fabs(na.y) < 0.9f ? axis::up : axis::right);
  }
  const Quat turn = glm::angleAxis(theta * u, glm::normalize(axisVector));
  return (turn * na) * length;
}

Vec3 clampMagnitude(const Vec3& v, float maxLength) {
  const float len2 = glm::dot(v, v);
  if (len2 <= maxLength * maxLength) return v;
  return v / std::sqrt(len2) * maxLength;
}

Vec3 normalizedOrZero(const Vec3& v) {
  const float len = glm::length(v);
  return len < 1e-5f ? Vec3(0.0f) : v / len;
}

Mat4 compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

}  // namespace rs
