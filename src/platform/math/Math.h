#pragma once
// Math conventions of the game: left-handed, x right, y up, z forward, angles in degrees.
// Euler angles (x = pitch, y = yaw, z = bank) apply z first, then x, then y, each about the
// world axes; positive yaw turns the nose right, positive pitch lowers the nose.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rs {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

namespace axis {
constexpr Vec3 right{1.0f, 0.0f, 0.0f};
constexpr Vec3 up{0.0f, 1.0f, 0.0f};
constexpr Vec3 forward{0.0f, 0.0f, 1.0f};
}  // namespace axis

// lerp(a, b, t) = a + (b - a) * t with t clamped to [0, 1].
float lerp(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
// Same, without clamping t.
float lerpUnclamped(float a, float b, float t);
// smoothstep(a, b, t) = a + (b - a) * s, u = clamp(t, 0, 1), s = 3u^2 - 2u^3.
float smoothstep(float a, float b, float t);
// Interpolates angles in degrees the short way round (t clamped).
float lerpAngle(float a, float b, float t);
// Signed difference b - a folded into (-180, 180].
float deltaAngle(float a, float b);
float clamp01(float v);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Repeats t into [0, length).
float repeat(float t, float length);

// Rotation from Euler angles in degrees (z, then x, then y about world axes).
Quat fromEuler(const Vec3& eulerDegrees);
// Euler angles in degrees, each in [0, 360), that fromEuler maps back to q.
Vec3 toEuler(const Quat& q);
// A (near) zero axis gives the identity.
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (z) points along `forward` with its up as close to `up` as possible.
// A zero forward gives the identity.
Quat lookRotation(const Vec3& forward, const Vec3& up = axis::up);
// Spherical and linear (normalised) interpolation of rotations, t clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t);
// Rotates `from` towards `to` by at most maxDegrees.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Angle in degrees between two rotations.
float angle(const Quat& a, const Quat& b);
// Unsigned angle in degrees between two vectors (0 when either is zero).
float angle(const Vec3& a, const Vec3& b);
// Spherical interpolation of direction vectors, also interpolating their lengths (t clamped).
Vec3 slerp(const Vec3& a, const Vec3& b, float t);
// Vector with length clamped to maxLength.
Vec3 clampMagnitude(const Vec3& v, float maxLength);
// Normalised v, or zero for a (near) zero vector.
Vec3 normalizedOrZero(const Vec3& v);

// Affine transform built from position, rotation and scale.
Mat4 compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace rs
