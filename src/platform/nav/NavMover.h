#pragma once
// A unit that walks the level's navigation mesh: to a point it is sent to, or round its
// route of waypoints. It steers its own transform along the path, on the mesh. Other
// components only send it, pause it for a while and let it move on.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/nav/NavPath.h"

namespace rs {

class NavMeshSurface;

class NavMover : public Component {
 public:
  float speed = 3.5f;           // units per second along the path
  float angularSpeed = 120.0f;  // degrees per second it turns toward its way
  float stoppingDistance = 0.5f;
  std::vector<Ref<Entity>> waypoints;  // the route it walks, in order; may be empty
  bool loop = true;                    // back to the first waypoint after the last

  // How far from the mesh a start, a point or a waypoint may be and still count as on it.
  static constexpr Vec3 kReach{2.0f, 10.0f, 2.0f};

  // Walks to `point` by the mesh; false (and it stands) when no path reaches it. A point
  // given this way ends the route of waypoints.
  bool setDestination(const Vec3& point);
  // Stands still for `seconds`, or until resumed; its path is kept.
  void pause(float seconds);
  void resume();
  bool isPaused() const;

  // On its way somewhere (paused or not).
  bool hasPath() const { return moving_; }
  // The waypoint it is walking to, or last walked to.
  int currentWaypoint() const { return waypoint_; }

  void start() override;
  void update() override;

 private:
  enum Problem : std::uint8_t {
    kNoSurface = 1,
    kStartOffMesh = 2,
    kGoalOffMesh = 4,
    kUnreachable = 8,
  };

  // `now`: look even if the last look found nothing a moment ago.
  bool findSurface(bool now);
  bool placeOnMesh();
  bool plan(const Vec3& point);
  void walkRoute(bool advance);
  void follow(float step);
  void turnToward(const Vec3& direction, float dt);
  void arrive();
  // One log line per kind of trouble, until it is next sent somewhere it can go.
  void report(Problem problem, const char* what, const Vec3* where = nullptr);

  double pausedUntil_ = -1.0;
  Ref<NavMeshSurface> surface_;
  int surfaceRevision_ = 0;
  double nextSurfaceLookup_ = 0.0;
  NavPoint here_;  // where it stands on the mesh (a start just off it is drawn onto it)
  Vec3 seen_{0.0f};  // its transform's position when it last placed or moved itself
  bool placed_ = false;
  NavPoint goal_;
  NavPath path_;
  int corner_ = 0;
  bool moving_ = false;
  bool onRoute_ = false;
  bool routeDone_ = false;
  int waypoint_ = 0;
  std::uint8_t problems_ = 0;
};

}  // namespace rs
