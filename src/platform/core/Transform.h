#pragma once
// Position, rotation and scale of an entity relative to its parent. World values are derived
// through the parent chain on demand.

#include <cstdint>

#include "platform/math/Math.h"

namespace rs {

class Entity;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(Entity& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return *owner_; }
  Transform* parent() const;
  std::size_t childCount() const;
  Transform& child(std::size_t index) const;
  // Re-parents the entity; keeps its world pose unless worldPositionStays is false.
  void setParent(Transform* parent, bool worldPositionStays = true);

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(fromEuler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setPositionAndRotation(const Vec3& p, const Quat& q);
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(const Vec3& e) { setRotation(fromEuler(e)); }

  Vec3 forward() const { return rotation() * axis::forward; }
  Vec3 right() const { return rotation() * axis::right; }
  Vec3 up() const { return rotation() * axis::up; }
  void setForward(const Vec3& direction) { setRotation(lookRotation(direction)); }

  // Moves by v, given in the entity's own axes (Self) or in world axes.
  void translate(const Vec3& v, Space space = Space::Self);
  // Rotates by Euler angles in degrees about the own or the world axes.
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void rotate(const Vec3& axisVector, float degrees, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axisVector, float degrees);
  // Turns the forward axis towards a world point.
  void lookAt(const Vec3& worldPoint, const Vec3& worldUp = axis::up);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 transformPoint(const Vec3& localPoint) const;
  Vec3 inverseTransformPoint(const Vec3& worldPoint) const;
  Vec3 transformDirection(const Vec3& localDirection) const;
  Vec3 inverseTransformDirection(const Vec3& worldDirection) const;
  Vec3 transformVector(const Vec3& localVector) const;
  Vec3 inverseTransformVector(const Vec3& worldVector) const;

  // Bumped by every write to this transform; lets physics notice code that teleports bodies.
  std::uint32_t version() const { return version_; }

 private:
  Entity* owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  std::uint32_t version_ = 0;
};

}  // namespace rs
