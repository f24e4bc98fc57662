#pragma once
// The physics world's insides: Bullet's world, the records, and the step's pieces. Each piece
// lives in its own source file (structure, sync, contacts, queries, vehicles).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsRecords.h"

namespace rs {
class Entity;
class FrameProfile;
class PhysicsWorld;
class World;
}  // namespace rs

namespace rs::physics_detail {

// Decides which Bullet pairs may touch: different bodies, layers that collide, at least one
// rigid body, and for two solid sides at least one dynamic body (nothing else ever reports).
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerMatrix& layers_;
};

// The collider a ray or a sweep met: its own record, or for a body's compound of solid
// colliders the child Bullet names by index.
inline ColliderRecord* colliderMet(const ObjectTag& tag,
                                   const btCollisionWorld::LocalShapeInfo* shape) {
  if (tag.collider || !tag.body || tag.body->children.empty()) return tag.collider;
  const auto& children = tag.body->children;
  int index = 0;
  if (shape && shape->m_shapePart == -1) index = shape->m_triangleIndex;
  return index >= 0 && static_cast<std::size_t>(index) < children.size()
             ? children[static_cast<std::size_t>(index)]
             : children.front();
}

// One touching pair of colliders, `lo` the one that joined the world first.
struct Contact {
  bool trigger = false;
  ColliderRecord* lo = nullptr;
  ColliderRecord* hi = nullptr;
  float distance = 0.0f;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};  // from hi towards lo

  std::uint64_t key() const {
    return (std::uint64_t{trigger ? 0u : 1u} << 63) | (std::uint64_t{lo->id} << 32) | hi->id;
  }
};

// One collider a swept body's path meets, and where along the path (0 start, 1 end).
struct SweepHit {
  ColliderRecord* collider = nullptr;
  const ObjectTag* tag = nullptr;  // of the Bullet object hit: its layer is the one that filters
  float fraction = 1.0f;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};  // from the collider hit towards the swept body
};

struct Event {
  bool trigger = false;
  bool enter = false;
  Ref<Collider> a;
  Ref<Collider> b;
  std::uint32_t idA = 0;
  std::uint32_t idB = 0;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};            // from b towards a
  Vec3 relativeVelocity{0.0f};  // b's velocity minus a's
};

// Sum of transform versions from `e` up to (not including) `stop`: changes whenever code
// writes any transform on the way.
std::uint32_t chainStamp(const Entity& e, const Entity* stop);
btTransform entityPose(const Entity& e);

struct Impl {
  explicit Impl(PhysicsWorld& owner);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Structure (PhysicsStructure.cpp).
  // Tops up the spare records so that every collider and body `world` holds, shown or hidden
  // (pooled shots), has one waiting: a pool's first volley does not allocate mid-play.
  void reserveRecords(const World& world);
  // Sets aside that many more spare records; body records hold room for `perBody` colliders.
  void addSpares(std::size_t bodyCount, std::size_t colliderCount, std::size_t perBody);
  ColliderRecord& newCollider(Collider& c);
  void dropCollider(ColliderRecord& rec);
  BodyRecord& newBody(Rigidbody& b);
  void dropBody(BodyRecord& rec);
  WheelRecord& newWheel(WheelCollider& w);
  void dropWheel(WheelRecord& rec);
  void resolve();
  BodyRecord* bodyFor(const Entity& e) const;
  void attach(ColliderRecord& rec);
  void detach(ColliderRecord& rec);
  void buildShape(ColliderRecord& rec);
  void insertOwn(ColliderRecord& rec);
  void removeOwn(ColliderRecord& rec);
  void rebuildBody(BodyRecord& body);
  void removeBodyFromWorld(BodyRecord& body);
  void applyDamping(BodyRecord& body);
  void applyGravity(BodyRecord& body);
  void markSubtreeDirty(const Entity& root);
  void forgetPairs(std::uint32_t colliderId);

  // Filled while a benchmark asks (see FrameProfile); null otherwise.
  FrameProfile* profile = nullptr;

  // Per step (PhysicsSync.cpp).
  void pushTransforms();
  void pullTransforms();

  // Swept fast bodies (PhysicsSweep.cpp): contacts along their paths, into `swept`.
  void sweepFastBodies();

  // Contacts and events (PhysicsContacts.cpp).
  void gatherContacts();
  void deliverEvents();

  // Vehicles (PhysicsVehicle.cpp).
  void rebuildVehicle(BodyRecord& body);
  void removeVehicle(BodyRecord& body);
  void driveWheels();
  void readWheels();

  PhysicsWorld& owner;
  LayerMatrix layers;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  PairFilter filter;
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  float step = 0.02f;
  std::uint32_t nextId = 1;
  bool structureDirty = false;
  bool badPoseLogged = false;  // said once per world, not every step
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<WheelRecord>> wheels;
  std::vector<std::unique_ptr<ColliderRecord>> spareColliders;
  std::vector<std::unique_ptr<BodyRecord>> spareBodies;
  std::vector<Contact> swept;  // this step's contacts along swept paths
  std::vector<SweepHit> sweepHits;
  std::vector<Contact> found;     // this step's raw contacts, merged per pair
  std::vector<Contact> touching;  // pairs touching after the last step, sorted by key
  std::vector<Contact> scratch;
  std::vector<Event> events;
  std::vector<Collider*> subtree;
};

}  // namespace rs::physics_detail
