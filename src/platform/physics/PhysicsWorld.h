#pragma once
// The rigid-body world of one game world, on Bullet. The game world steps it once per physics
// step (after every fixedUpdate); each step it pushes transforms that code wrote into the
// simulation, advances, sweeps the continuous bodies along their paths (PhysicsSweep.cpp),
// writes dynamic bodies back, then calls the trigger and collision hooks
// in a fixed order: trigger enters, trigger exits, collision enters, collision exits, each
// sorted by the order in which the colliders joined the world.

#include <memory>
#include <optional>

#include "platform/core/Services.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

namespace rs {

class Collider;
class Rigidbody;
class World;
class WheelCollider;
namespace physics_detail {
struct Impl;
}

class PhysicsWorld : public FixedStepper {
 public:
  static constexpr float kMaxRayLength = 100000.0f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void fixedStep(float step) override;
  void setProfile(FrameProfile* profile) override;

  // Becomes `world`'s physics service and fixed stepper, and takes in the colliders, bodies
  // and wheels that are already active there (a world loaded before physics was attached).
  void attachTo(World& world);

  // Makes sure records for that many bodies and colliders wait for those that will join later,
  // such as a pool's hidden copies, so that showing them in play does not allocate. Spares
  // already waiting count (the records a level before left), so loading level after level
  // does not pile them up. `collidersPerBody` is the most colliders one of those bodies carries.
  void reserveRecords(std::size_t bodies, std::size_t colliders, std::size_t collidersPerBody);
  // Records waiting for bodies and colliders to join.
  std::size_t spareBodyRecords() const;
  std::size_t spareColliderRecords() const;

  Vec3 gravity() const;
  void setGravity(const Vec3& g);

  // Which layers touch; content sets this once per scene. Ray casts use their own mask.
  bool layersCollide(int a, int b) const;
  void setLayerCollision(int a, int b, bool collide);

  // Closest collider (triggers included) on the ray within maxDistance whose entity's layer is
  // in `mask`. The direction need not be normalised; a zero direction meets nothing.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = kMaxRayLength, LayerMask mask = kAllLayers);
  // As raycast, but looking past trigger colliders and past everything that rides on `own`
  // (a vehicle's sensors looking out of its own body). A null `own` skips only triggers.
  std::optional<RaycastHit> raycastSolid(const Vec3& origin, const Vec3& direction,
                                         float maxDistance, LayerMask mask, const Rigidbody* own);
  // As raycastSolid, but looking past everything that rides on a rigid body: it meets the
  // scenery alone (terrain, sea, buildings, decks), never a missile, a vehicle or an aircraft.
  std::optional<RaycastHit> raycastScenery(const Vec3& origin, const Vec3& direction,
                                           float maxDistance, LayerMask mask);

  // Bodies and colliders currently in the simulation (for tests and diagnostics).
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class WheelCollider;

  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  void addWheel(WheelCollider& w);
  void removeWheel(WheelCollider& w);

  std::unique_ptr<physics_detail::Impl> impl_;
};

}  // namespace rs
