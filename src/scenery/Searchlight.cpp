/*
 * Turns a lamp along one of two paths each frame: towards a target it still sees, or along a sweep
 * whose angle waits unchanged during a chase. The cone is tested against the lamp's actual
 * direction, so a target that outruns the turn speed breaks the lock.
 */
#include "scenery/Searchlight.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"

namespace rs {

void Searchlight::start() {
  rest_ = transform().localRotation();
  const Light* light = getComponent<Light>();
  reach_ = range > 0.0f ? range : (light ? light->range : 150.0f);
  const float cone = coneAngle > 0.0f ? coneAngle : (light ? light->spotAngle : 30.0f);
  halfCone_ = std::clamp(cone * 0.5f, 0.5f, 89.0f);
  // The sweep starts at the rest heading, or at the nearer limit when 0 lies outside them: limits
  // of 20 and 60 start it at 20.
  angle_ = std::clamp(0.0f, std::min(fromAngle, toAngle), std::max(fromAngle, toAngle));
}

bool Searchlight::sees(const Entity& target) const {
  if (!target.activeInHierarchy()) return false;
  const Vec3 to = target.transform().position() - transform().position();
  const float distance = glm::length(to);
  if (distance > reach_) return false;
  // This close there is no usable direction to divide out, so the target counts as seen.
  if (distance < 1e-3f) return true;
  return angle(transform().forward(), to / distance) <= halfCone_;
}

void Searchlight::update() {
  const float dt = time().deltaTime();
  if (target_ && !sees(*target_)) target_.reset();
  if (!target_) {
    // The lookup is an index: cheap enough every frame.
    Entity* candidate = world().findWithTag(targetTag);
    if (candidate && sees(*candidate)) target_ = candidate;
  }
  Transform& t = transform();
  if (Entity* target = target_.get()) {
    const Vec3 to = target->transform().position() - t.position();
    if (glm::dot(to, to) > 1e-6f) {
      t.setRotation(rotateTowards(t.rotation(), lookRotation(to), turnSpeed * dt));
    }
    return;
  }
  const float low = std::min(fromAngle, toAngle);
  const float high = std::max(fromAngle, toAngle);
  angle_ += direction_ * sweepSpeed * dt;
  if (angle_ >= high) {
    angle_ = high;
    direction_ = -1.0f;
  } else if (angle_ <= low) {
    angle_ = low;
    direction_ = 1.0f;
  }
  // The sweep turns about the tower's up axis; after a chase the beam swings back to it.
  const Quat sweep = angleAxis(angle_, axis::up) * rest_;
  const Quat current = t.localRotation();
  // At least twice the sweep speed, so the beam can catch up with the moving sweep; the defaults
  // give max(45, 40) = 45.
  t.setLocalRotation(rotateTowards(current, sweep, std::max(turnSpeed, sweepSpeed * 2.0f) * dt));
}

}  // namespace rs
