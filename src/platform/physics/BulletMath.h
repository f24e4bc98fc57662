#pragma once
// Conversions between the game's math types and Bullet's. Physics-internal.

#include <btBulletDynamicsCommon.h>

#include "platform/math/Math.h"

namespace rs::physics_detail {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

}  // namespace rs::physics_detail
