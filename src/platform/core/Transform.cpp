/*
 * Only the local pose is stored; each world value is worked out on demand by recursing through the
 * parents, and nothing is cached. World setters convert into the parent's space and end in the
 * three local setters, the only places that write the pose and bump version_. The hierarchy itself
 * belongs to the owning entities.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/Entity.h"

namespace rs {

Transform* Transform::parent() const {
  Entity* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

std::size_t Transform::childCount() const { return owner_->children().size(); }

Transform& Transform::child(std::size_t index) const {
  return owner_->children()[index]->transform();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  owner_->setParent(parent ? &parent->entity() : nullptr, worldPositionStays);
}

void Transform::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  ++version_;
}

// Normalizing here keeps repeated delta products from drifting away from unit length.
void Transform::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  ++version_;
}

void Transform::setLocalScale(const Vec3& s) {
  localScale_ = s;
  ++version_;
}

// The local matrix applies first, then each ancestor's, so the product order matters.
Mat4 Transform::localToWorldMatrix() const {
  const Mat4 local = compose(localPosition_, localRotation_, localScale_);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

// Needs a nonzero scale on each axis along the whole chain, or there is no inverse.
Mat4 Transform::worldToLocalMatrix() const { return glm::affineInverse(localToWorldMatrix()); }

// An entity's own rotation and scale don't move its origin, so the parent's matrix is enough:
// local (1,0,0) under an unrotated parent at (10,0,0) with scale 2 gives (12,0,0).
Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const Vec3& p) {
  const Transform* par = parent();
  setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

// World rotation is parent times local, so local is the parent's inverse times world.
void Transform::setRotation(const Quat& q) {
  const Transform* par = parent();
  setLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

// A Self offset is rotated but not scaled, so its length is in world units even under a scaled
// parent.
void Transform::translate(const Vec3& v, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * v : v));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat delta = fromEuler(eulerDegrees);
  // Multiplying on the right turns about the own axes; on the left, about the world axes.
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * delta);
  } else {
    const Quat world = rotation();
    setRotation(delta * world);
  }
}

void Transform::rotate(const Vec3& axisVector, float degrees, Space space) {
  const Quat delta = angleAxis(degrees, axisVector);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * delta);
  } else {
    setRotation(delta * rotation());
  }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axisVector, float degrees) {
  const Quat delta = angleAxis(degrees, axisVector);
  // Swings the offset from the point: 180 degrees about y through the origin takes (1,0,0) to
  // (-1,0,0).
  setPosition(point + delta * (position() - point));
  setRotation(delta * rotation());
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 dir = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(lookRotation(dir, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& localPoint) const {
  return Vec3(localToWorldMatrix() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& worldPoint) const {
  return Vec3(worldToLocalMatrix() * Vec4(worldPoint, 1.0f));
}

Vec3 Transform::transformDirection(const Vec3& localDirection) const {
  return rotation() * localDirection;
}

Vec3 Transform::inverseTransformDirection(const Vec3& worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

// A w of 0 drops translation but keeps scale, unlike transformDirection, which only rotates.
Vec3 Transform::transformVector(const Vec3& localVector) const {
  return Vec3(localToWorldMatrix() * Vec4(localVector, 0.0f));
}

Vec3 Transform::inverseTransformVector(const Vec3& worldVector) const {
  return Vec3(worldToLocalMatrix() * Vec4(worldVector, 0.0f));
}

}  // namespace rs
