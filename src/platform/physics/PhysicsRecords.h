#pragma once
// Bookkeeping the physics world keeps for each collider, rigid body and wheel. Physics-internal:
// includes Bullet.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BulletDynamics/Vehicle/btRaycastVehicle.h"
#include "platform/core/Ref.h"
#include "platform/physics/ShapeDesc.h"

namespace rs {
class Entity;
class Collider;
class Rigidbody;
class WheelCollider;
struct HeightField;
}  // namespace rs

namespace rs::physics_detail {

struct BodyRecord;
struct ColliderRecord;

// The user pointer of every Bullet object: whose it is. A body's compound has no collider; a
// collider's own object (static collider, or trigger riding on a body) names it.
struct ObjectTag {
  BodyRecord* body = nullptr;          // the rigid body it belongs to or rides on
  ColliderRecord* collider = nullptr;  // null for a body's compound of solid colliders
  int layer = 0;
  bool trigger = false;
};

struct ColliderRecord {
  Collider* component = nullptr;
  Ref<Collider> handle;
  std::uint32_t id = 0;  // join order; sorts events
  std::size_t slot = 0;  // index in the world's list
  ShapeDesc desc;        // geometry the shape was built from
  Vec3 scale{1.0f};      // lossy scale the shape was built with
  bool trigger = false;  // trigger flag the record was set up with
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> meshData;              // mesh colliders
  std::shared_ptr<const HeightField> heightField;        // terrain: Bullet reads it in place
  btTransform shapeOffset = btTransform::getIdentity();  // shape origin in the entity's frame
  BodyRecord* body = nullptr;                            // attached rigid body
  int childIndex = -1;                        // in the body's compound when solid and attached
  std::unique_ptr<btCollisionObject> object;  // own object when not a compound child
  bool inWorld = false;
  bool dirty = true;               // attachment must be worked out again
  const Entity* parent = nullptr;  // the entity's parent when attached
  std::uint32_t stamp = 0;         // transform versions along the parent chain when last pushed
  btTransform local = btTransform::getIdentity();  // pose in the body's frame
  ObjectTag tag;
};

struct WheelRecord {
  WheelCollider* component = nullptr;
  std::uint32_t id = 0;
  std::size_t slot = 0;
  BodyRecord* body = nullptr;
  int index = -1;  // in the body's vehicle
  bool dirty = true;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool grounded = false;
  bool simulated = false;
};

struct BodyRecord {
  Rigidbody* component = nullptr;
  std::uint32_t id = 0;
  std::size_t slot = 0;
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> solids;    // solid colliders riding on the body, by id
  std::vector<ColliderRecord*> children;  // compound child index -> collider
  std::vector<ColliderRecord*> triggers;  // own objects riding on the body
  std::vector<WheelRecord*> wheels;       // by id
  std::unique_ptr<btVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  bool inWorld = false;
  bool rebuild = true;  // compound, mass or filter must be set up again
  bool wheelsDirty = false;
  std::uint32_t stamp = 0;
  // Settings as last applied.
  float mass = -1.0f;
  float drag = -1.0f;
  float angularDrag = -1.0f;
  float dampingStep = 0.0f;
  bool kinematic = false;
  bool gravity = true;
  Vec3 preStepVelocity{0.0f};
  btTransform preStepPose = btTransform::getIdentity();  // where a swept body starts the step
  ObjectTag tag;

  bool dynamic() const { return !kinematic; }
};

}  // namespace rs::physics_detail
