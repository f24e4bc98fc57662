/*
 * Walks an entity over a navigation mesh, frame by frame. Each update first secures a surface and
 * a valid place on its mesh, then picks a waypoint if a route is waiting, and finally spends the
 * frame's distance along the planned corners. A destination set from outside goes through the same
 * placing and planning but ends the route. The mesh position and the transform are tracked
 * separately, which is how outside movement is noticed. A failed plan leaves the unit standing.
 */
#include "platform/nav/NavMover.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshSurface.h"

namespace rs {

namespace {

constexpr double kSurfaceRetrySeconds = 1.0;
// Moved further than this by something else (a script, a push): find its polygon again.
constexpr float kDriftTolerance = 0.05f;

// Distance on the ground plane; height differences do not count as drift or keep a unit from
// arriving.
float flatDistance(const Vec3& a, const Vec3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

bool NavMover::setDestination(const Vec3& point) {
  // Both flags drop before anything can fail, so even a refused destination ends the route and the
  // current walk.
  onRoute_ = false;
  moving_ = false;
  if (!findSurface(true) || !placeOnMesh()) return false;
  if (!plan(point)) return false;
  // Success clears the reported kinds, so the same trouble can be logged again later.
  problems_ = 0;
  return true;
}

// A new pause replaces the running one, even when it ends sooner.
void NavMover::pause(float seconds) { pausedUntil_ = time().time() + seconds; }

void NavMover::resume() { pausedUntil_ = -1.0; }

bool NavMover::isPaused() const { return time().time() < pausedUntil_; }

void NavMover::start() {
  // A point it was sent to before its first frame wins over the route.
  if (moving_) return;
  // Only marks the route as pending; the first update that has a surface and a place on it does
  // the planning.
  onRoute_ = !waypoints.empty();
  routeDone_ = false;
  waypoint_ = 0;
}

void NavMover::update() {
  if (!findSurface(false)) return;
  if (placed_ && (!surface_->mesh().isValid(here_.poly) ||
                  flatDistance(seen_, transform().position()) > kDriftTolerance)) {
    placed_ = false;
  }
  if (!placed_) {
    if (!placeOnMesh()) return;
    // Still on its way: the old path belongs to the old polygon or mesh.
    if (moving_ && !plan(goal_.position)) return;
  }
  if (onRoute_ && !moving_ && !routeDone_) walkRoute(false);
  // Checked after placing and planning, so a paused unit still keeps its polygon and path up to
  // date.
  if (!moving_ || isPaused()) return;
  const float dt = time().deltaTime();
  if (dt <= 0.0f) return;
  const Vec3 before = here_.position;
  follow(speed * dt);
  if (here_.position != before) {
    transform().setPosition(here_.position);
    // Remembering its own move keeps the next update from taking it for a push.
    seen_ = here_.position;
  }
}

bool NavMover::findSurface(bool now) {
  NavMeshSurface* surface = surface_.get();
  if (!surface || !surface->isActiveAndEnabled()) {
    surface = nullptr;
    // Limits the scan over the world's components to one a second while there is no surface;
    // setDestination passes `now` to skip the wait.
    if (!now && time().time() < nextSurfaceLookup_) return false;
    const Vec3 at = transform().position();
    for (Component* c : world().components()) {
      auto* candidate = dynamic_cast<NavMeshSurface*>(c);
      if (!candidate || candidate->destroyed() || !candidate->isActiveAndEnabled()) continue;
      // The first active surface is a fallback, replaced only by one that covers the unit. Once a
      // covering one is held, later ones are ignored.
      if (!surface || (!surface->covers(at) && candidate->covers(at))) surface = candidate;
    }
    if (!surface) {
      nextSurfaceLookup_ = time().time() + kSurfaceRetrySeconds;
      report(kNoSurface, "there is no NavMeshSurface in the level; it stands");
      return false;
    }
    surface_ = surface;
    // Revisions count up from 0, so -1 matches none and forces a fresh placing below.
    surfaceRevision_ = -1;
  }
  surface->ensureBuilt();
  if (surface->revision() != surfaceRevision_) {
    surfaceRevision_ = surface->revision();
    placed_ = false;
  }
  return true;
}

bool NavMover::placeOnMesh() {
  const Vec3 at = transform().position();
  const std::optional<NavPoint> spot = surface_->mesh().nearest(at, kReach);
  if (!spot) {
    placed_ = false;
    // A route unit keeps its waypoint, so it plans to the same one again once it is back within
    // reach of the mesh.
    moving_ = false;
    report(kStartOffMesh, "it stands off the navigation mesh, at", &at);
    return false;
  }
  here_ = *spot;
  // Stores the transform's position, not the mesh point. That point may lie up to 2 units away
  // sideways, which would read as drift and cause a new plan every frame.
  seen_ = at;
  placed_ = true;
  return true;
}

bool NavMover::plan(const Vec3& point) {
  // Cleared first so that every early return below leaves the unit standing.
  moving_ = false;
  const NavMesh& mesh = surface_->mesh();
  const std::optional<NavPoint> goal = mesh.nearest(point, kReach);
  if (!goal) {
    report(kGoalOffMesh, "its destination is off the navigation mesh; it stands. Destination",
           &point);
    return false;
  }
  const NavPathResult result = mesh.findPath(here_, *goal, path_);
  // A search cut short that got no further than here would be planned again every frame.
  const bool stuck = result == NavPathResult::Partial &&
                     flatDistance(path_.corners[static_cast<std::size_t>(path_.cornerCount - 1)],
                                  here_.position) < 0.01f;
  if (result == NavPathResult::Unreachable || result == NavPathResult::Failed || stuck) {
    report(kUnreachable, "no path on the mesh reaches its destination; it stands. Destination",
           &point);
    return false;
  }
  // Kept as the point on the mesh, and only after a successful plan; later replans aim for it
  // again.
  goal_ = *goal;
  corner_ = 1;  // corner 0 is where it stands
  moving_ = true;
  return true;
}

void NavMover::walkRoute(bool advance) {
  const int count = static_cast<int>(waypoints.size());
  // Without `advance` the current waypoint is tried first, and every further try moves on by one.
  // With three waypoints and a loop, advancing from index 2 gives 3, which wraps to 0. The count
  // of tries ends the search after one round, and an empty or unreachable waypoint is passed over.
  for (int tries = 0; tries < count; ++tries, advance = true) {
    if (advance && ++waypoint_ >= count) {
      if (!loop) {
        waypoint_ = count - 1;
        routeDone_ = true;
        return;
      }
      waypoint_ = 0;
    }
    const Entity* point = waypoints[static_cast<std::size_t>(waypoint_)].get();
    if (point && plan(point->transform().position())) return;
  }
  // Not one waypoint can be walked to: it stands rather than search again every frame.
  routeDone_ = true;
}

void NavMover::follow(float step) {
  const NavMesh& mesh = surface_->mesh();
  bool turned = false;
  // One step may pass several corners. With speed 3.5 and a frame of 0.02 s the step is 0.07; a
  // corner 0.05 away uses that much and leaves 0.02 for the next leg. The leg limit bounds the
  // work in a frame, replans included.
  for (int leg = 0; leg <= NavPath::kMaxCorners && moving_; ++leg) {
    if (corner_ >= path_.cornerCount) {
      if (path_.reachesGoal) {
        arrive();
        return;
      }
      // The path stopped short of a far goal: plan the rest from here.
      if (!plan(goal_.position) || step <= 0.0f) return;
      continue;
    }
    const Vec3 target = path_.corners[static_cast<std::size_t>(corner_)];
    Vec3 flat = target - here_.position;
    // Slopes neither use up the step nor tilt the unit, as only the ground-plane part counts.
    flat.y = 0.0f;
    const float distance = glm::length(flat);
    const bool lastLeg = corner_ == path_.cornerCount - 1 && path_.reachesGoal;
    // Tested before the step runs out, so a unit already close enough arrives without moving. Only
    // the last leg counts: a goal that is near but still round a corner does not end the walk.
    if (lastLeg && flatDistance(here_.position, goal_.position) <= stoppingDistance) {
      arrive();
      return;
    }
    if (step <= 0.0f) return;
    if (!turned && distance > 1e-4f) {
      // Turns once per frame, so passing several corners does not multiply the angular speed. The
      // step is above zero here, so speed is not zero in the division.
      turnToward(flat, step / speed);
      turned = true;
    }
    if (distance <= step) {
      here_ = mesh.moveAlong(here_, target);
      step -= distance;
      ++corner_;
    } else {
      // Here distance exceeds a positive step, so the division is sound and the scaled offset is
      // exactly one step long.
      here_ = mesh.moveAlong(here_, here_.position + flat * (step / distance));
      step = 0.0f;
    }
  }
}

void NavMover::turnToward(const Vec3& direction, float dt) {
  Transform& t = transform();
  t.setRotation(rotateTowards(t.rotation(), lookRotation(direction), angularSpeed * dt));
}

void NavMover::arrive() {
  moving_ = false;
  // The next leg of a route is planned at once but walked from the next update; the rest of this
  // frame's step is dropped.
  if (onRoute_ && !routeDone_) walkRoute(true);
}

void NavMover::report(Problem problem, const char* what, const Vec3* where) {
  // Each kind is one bit: after kNoSurface (1) and kUnreachable (8) the mask is 9, and both stay
  // quiet while the other two can still be logged.
  if (problems_ & problem) return;
  problems_ = static_cast<std::uint8_t>(problems_ | problem);
  char line[256];
  if (where) {
    std::snprintf(line, sizeof line, "NavMover on %s: %s (%.1f, %.1f, %.1f)",
                  entity().name().c_str(), what, static_cast<double>(where->x),
                  static_cast<double>(where->y), static_cast<double>(where->z));
  } else {
    std::snprintf(line, sizeof line, "NavMover on %s: %s", entity().name().c_str(), what);
  }
  log(line);
}

}  // namespace rs
