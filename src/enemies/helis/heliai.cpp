/*
 * Splits the flight in two: the physics step eases a shared heading toward the current point, and
 * the frame step moves the entity along it, then tests for arrival. The heading is an offset in
 * world units and not a unit direction, so its length multiplies the speed.
 */
#include "enemies/helis/heliai.h"

#include <cstddef>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void heliai::start() {
  xform = &entity();
  currentHeading = transform().forward();
  if (waypoints.empty()) {
    log("No waypoints on " + entity().name());
    setEnabled(false);
  }
  targetwaypoint = 0;
  rigidmember = getComponent<Rigidbody>();
  useRigidbody = static_cast<bool>(rigidmember);
}

const Entity* heliai::currentWaypoint() const {
  if (targetwaypoint < 0 || static_cast<std::size_t>(targetwaypoint) >= waypoints.size()) {
    return nullptr;
  }
  return waypoints[static_cast<std::size_t>(targetwaypoint)].get();
}

void heliai::fixedUpdate() {
  const Entity* point = currentWaypoint();
  if (!point) return;
  targetHeading = point->transform().position() - transform().position();
  // With damping 0.1 and a step of 0.02 s the heading closes 0.002 of the remaining gap, so it
  // swings round gradually after a change of point.
  currentHeading = lerp(currentHeading, targetHeading, damping * time().deltaTime());
}

void heliai::update() {
  Transform& own = transform();
  Rigidbody* body = useRigidbody ? rigidmember.get() : nullptr;
  if (body) {
    body->setVelocity(currentHeading * speed);
  } else {
    own.setPosition(own.position() + currentHeading * time().deltaTime() * speed);
  }
  if (faceHeading && currentHeading != Vec3(0.0f)) own.lookAt(own.position() + currentHeading);

  // A point removed from the scene counts as reached, so the flyer goes on to the next.
  const Entity* point = currentWaypoint();
  if (point && glm::length(point->transform().position() - own.position()) > waypointRadius) {
    return;
  }
  ++targetwaypoint;
  if (static_cast<std::size_t>(targetwaypoint) >= waypoints.size()) {
    // The index goes back to 0 even when the flyer stops, so if it is enabled again it begins at
    // the first point.
    targetwaypoint = 0;
    if (!loop) setEnabled(false);
  }
}

}  // namespace rs
