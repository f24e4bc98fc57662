// Which Bullet objects exist for which components, and how colliders group into bodies.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/HeightField.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/WheelCollider.h"

namespace rs::physics_detail {

namespace {

// Group and mask with all bits set, so neither rules a pair out and PairFilter decides by layer.
constexpr int kAllGroups = -1;
// Floor for half extents and radii: a box of size (2, 0, 2) at scale 1 gets the half extents (1,
// 0.001, 1) and not a flat, zero-thick shape.
constexpr float kMinExtent = 1e-3f;

// Takes a record out of its list (the last one fills the gap).
template <class Rec>
std::unique_ptr<Rec> releaseSlot(std::vector<std::unique_ptr<Rec>>& list, Rec& rec) {
  // Releasing slot 1 of four moves the record at 3 into 1 and rewrites its slot. The list
  // therefore does not stay in join order, and code that needs that order must sort by id.
  const std::size_t slot = rec.slot;
  std::unique_ptr<Rec> out = std::move(list[slot]);
  // The last record has nothing to fill its gap with; moving it onto itself would leave a null
  // pointer to write through.
  if (slot + 1 != list.size()) {
    list[slot] = std::move(list.back());
    list[slot]->slot = slot;
  }
  list.pop_back();
  return out;
}

// A spare comes back with the fields of its former use, so the caller must reset what matters.
// With no spares left the record is default-made, and a body record then lacks its compound and
// Bullet body.
template <class Rec>
std::unique_ptr<Rec> takeSpare(std::vector<std::unique_ptr<Rec>>& spares) {
  if (spares.empty()) return std::make_unique<Rec>();
  std::unique_ptr<Rec> rec = std::move(spares.back());
  spares.pop_back();
  return rec;
}

// A body record as a fresh one starts: its compound and Bullet body made.
std::unique_ptr<BodyRecord> makeBodyRecord() {
  // The Bullet body points at the compound on the heap, so both may move to another record as long
  // as they move together. The mass of 1 stands until rebuildBody sets the real one.
  auto rec = std::make_unique<BodyRecord>();
  rec->shape = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, rec->shape.get());
  rec->body = std::make_unique<btRigidBody>(info);
  return rec;
}

// How many records to add to those `held` so that they cover `wanted`, and at least double:
// a world that keeps making new copies grows in few steps.
std::size_t recordsToAdd(std::size_t wanted, std::size_t held) {
  // With 10 wanted and 4 held this adds 6; with 5 wanted and 5 held it adds 5; with none of either
  // it still adds 1.
  return std::max({wanted > held ? wanted - held : 0, held, std::size_t{1}});
}

// The compound does not own its children, so the shapes live on with their colliders. Child
// indices mean nothing afterwards, and callers must reset the ones they stored.
void clearCompound(btCompoundShape& shape) {
  while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(0);
}

// Keeps the list in join order however late a collider attaches, so the compound's children come
// out in the same order after each rebuild.
void insertById(std::vector<ColliderRecord*>& list, ColliderRecord* rec) {
  auto it = std::lower_bound(
      list.begin(), list.end(), rec,
      [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; });
  list.insert(it, rec);
}

}  // namespace

// A null stop sums up to and including the root.
std::uint32_t chainStamp(const Entity& e, const Entity* stop) {
  std::uint32_t sum = 0;
  for (const Entity* p = &e; p && p != stop; p = p->parent()) sum += p->transform().version();
  return sum;
}

// Carries no scale: buildShape works the scale into the shape and its offset instead.
btTransform entityPose(const Entity& e) {
  return toBt(e.transform().position(), e.transform().rotation());
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  const auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  const auto* a = static_cast<const ObjectTag*>(o0->getUserPointer());
  const auto* b = static_cast<const ObjectTag*>(o1->getUserPointer());
  if (!a || !b) return false;
  if (!a->body && !b->body) return false;  // nothing reports between two static colliders
  if (a->body == b->body) return false;    // a body never touches itself
  // The tag's layer is the body entity's for a compound and the collider entity's for an own
  // object, so the layer rule is already settled here.
  if (!layers_.collides(a->layer, b->layer)) return false;
  // Two solid sides need a dynamic body: a kinematic platform against a static wall stops here. A
  // pair with a trigger skips this test, so a trigger on a kinematic body can still meet a static
  // collider.
  if (!a->trigger && !b->trigger) {
    const bool dynamicSide = (a->body && a->body->dynamic()) || (b->body && b->body->dynamic());
    if (!dynamicSide) return false;
  }
  return true;
}

Impl::Impl(PhysicsWorld& o)
    : owner(o),
      dispatcher(&config),
      world(&dispatcher, &broadphase, &solver, &config),
      filter(layers) {
  // Bodies do not take their pull from this value: they carry BT_DISABLE_WORLD_GRAVITY and get
  // their own from applyGravity.
  world.setGravity(toBt(gravity));
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Has Bullet work through the pairs in sorted order, so results do not hang on how its pair
  // cache happens to be laid out.
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Moved static colliders update their own boxes; sleeping bodies do not move.
  world.setForceUpdateAllAabbs(false);
}

// The record lists are declared after the Bullet world and so are destroyed before it. Everything
// must leave the world first, or it would be left pointing at freed objects.
Impl::~Impl() {
  for (auto& b : bodies) {
    removeVehicle(*b);
    removeBodyFromWorld(*b);
  }
  for (auto& c : colliders) removeOwn(*c);
}

// ---- records ----

void Impl::reserveRecords(const World& world) {
  const std::size_t colliderCount = world.countOfType<Collider>();
  const std::size_t bodyCount = world.countOfType<Rigidbody>();
  // The most colliders one body may carry (nested bodies' counted too): fresh body records
  // hold their lists at that size.
  std::size_t perBody = 0;
  for (const std::vector<Component*>& ofClass : world.componentClasses()) {
    // The first component answers for its whole list, which saves a cast per component.
    if (ofClass.empty() || !componentAs<Rigidbody>(ofClass.front())) continue;
    for (Component* c : ofClass) {
      c->entity().getComponentsInChildren<Collider>(subtree, true);
      perBody = std::max(perBody, subtree.size());
    }
  }
  subtree.clear();
  // A kind with a spare still waiting gets no more; growth comes when its spares have run out.
  addSpares(spareBodies.empty() ? recordsToAdd(bodyCount, bodies.size()) : 0,
            spareColliders.empty() ? recordsToAdd(colliderCount, colliders.size()) : 0, perBody);
}

void Impl::addSpares(std::size_t bodyCount, std::size_t colliderCount, std::size_t perBody) {
  // Fresh records go under the spares already there, which are handed out first as before.
  // Every list a record moves between holds room for all of them.
  const std::size_t allColliders = colliders.size() + spareColliders.size() + colliderCount;
  // takeSpare hands out from the back, so the new records go in first and the old spares on top of
  // them.
  std::vector<std::unique_ptr<ColliderRecord>> freshColliders;
  freshColliders.reserve(allColliders);
  for (std::size_t i = 0; i < colliderCount; ++i) {
    freshColliders.push_back(std::make_unique<ColliderRecord>());
  }
  for (auto& rec : spareColliders) freshColliders.push_back(std::move(rec));
  spareColliders = std::move(freshColliders);
  // Growing the list moves the pointers and not the records, so references and tag addresses held
  // elsewhere stay good.
  colliders.reserve(allColliders);

  const std::size_t allBodies = bodies.size() + spareBodies.size() + bodyCount;
  std::vector<std::unique_ptr<BodyRecord>> freshBodies;
  freshBodies.reserve(allBodies);
  for (std::size_t i = 0; i < bodyCount; ++i) {
    std::unique_ptr<BodyRecord> rec = makeBodyRecord();
    rec->solids.reserve(perBody);
    rec->children.reserve(perBody);
    rec->triggers.reserve(perBody);
    freshBodies.push_back(std::move(rec));
  }
  for (auto& rec : spareBodies) freshBodies.push_back(std::move(rec));
  spareBodies = std::move(freshBodies);
  bodies.reserve(allBodies);
}

// Only queues the collider: its shape, body and Bullet object are worked out by attach at the next
// resolve. A recycled record keeps its old shape, which buildShape reuses if it still fits.
ColliderRecord& Impl::newCollider(Collider& c) {
  std::unique_ptr<ColliderRecord> rec = takeSpare(spareColliders);
  rec->component = &c;
  rec->handle = &c;
  rec->id = nextId++;
  rec->slot = colliders.size();
  rec->body = nullptr;
  rec->childIndex = -1;
  rec->inWorld = false;
  rec->dirty = true;
  rec->tag = ObjectTag{};
  // The record stays at one address while its owning pointer moves between lists, so the tag can
  // point back at it.
  rec->tag.collider = rec.get();
  colliders.push_back(std::move(rec));
  structureDirty = true;
  return *colliders.back();
}

// The order matters: detach takes the shape out of Bullet's world and any compound, and
// forgetPairs drops the contacts pointing here, before the record is parked for another collider.
void Impl::dropCollider(ColliderRecord& rec) {
  detach(rec);
  forgetPairs(rec.id);
  std::unique_ptr<ColliderRecord> spare = releaseSlot(colliders, rec);
  spare->component = nullptr;
  spare->handle.reset();
  spareColliders.push_back(std::move(spare));
}

// Makes the record and its Bullet body but does not enter the world; rebuildBody does that at the
// next resolve. The component's record_ is left to the caller, and bodyFor passes over the body
// until it is set.
BodyRecord& Impl::newBody(Rigidbody& b) {
  std::unique_ptr<BodyRecord> rec = takeSpare(spareBodies);
  rec->component = &b;
  rec->id = nextId++;
  rec->slot = bodies.size();
  rec->inWorld = false;
  rec->rebuild = true;
  rec->wheelsDirty = false;
  rec->mass = -1.0f;
  rec->tag = ObjectTag{};
  rec->tag.body = rec.get();
  // True for a record takeSpare had to make from nothing.
  if (!rec->body) {
    std::unique_ptr<BodyRecord> fresh = makeBodyRecord();
    rec->shape = std::move(fresh->shape);
    rec->body = std::move(fresh->body);
  }
  btRigidBody& body = *rec->body;
  body.setUserPointer(&rec->tag);
  // A recycled Bullet body still carries the forces, pose and velocities of its last use, so they
  // are all overwritten here.
  body.clearForces();
  body.setWorldTransform(entityPose(b.entity()));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  body.setLinearVelocity(toBt(b.velocity_));
  body.setAngularVelocity(toBt(b.angularVelocity_));
  body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  bodies.push_back(std::move(rec));
  BodyRecord& added = *bodies.back();
  // Colliders and wheels already below this entity were static or rode on an outer body, and must
  // look for their body again.
  markSubtreeDirty(b.entity());
  structureDirty = true;
  return added;
}

// Takes the body apart from the outside in: vehicle, wheels, Bullet body, then colliders. The
// record goes to the spares with its compound and Bullet body kept for the next newBody.
void Impl::dropBody(BodyRecord& rec) {
  removeVehicle(rec);
  for (WheelRecord* w : rec.wheels) {
    w->body = nullptr;
    w->index = -1;
    w->dirty = true;
  }
  rec.wheels.clear();
  removeBodyFromWorld(rec);
  // Its colliders become static (or join an outer body) at the next resolve. The compound
  // lets go of their shapes now, as they may be rebuilt before it is used again.
  clearCompound(*rec.shape);
  rec.children.clear();
  for (ColliderRecord* c : rec.solids) c->childIndex = -1;
  // These objects are flagged as riding on a body. They must leave the world now, because
  // insertOwn skips a record still in it and would not set them up again as static.
  for (ColliderRecord* c : rec.triggers) removeOwn(*c);
  for (auto* list : {&rec.solids, &rec.triggers}) {
    for (ColliderRecord* c : *list) {
      c->body = nullptr;
      c->tag.body = nullptr;
      c->dirty = true;
    }
  }
  rec.solids.clear();
  rec.triggers.clear();
  std::unique_ptr<BodyRecord> spare = releaseSlot(bodies, rec);
  spare->component = nullptr;
  spareBodies.push_back(std::move(spare));
  structureDirty = true;
}

// Wheels have no spares: the record is made here and freed in dropWheel. It finds its body at the
// next resolve.
WheelRecord& Impl::newWheel(WheelCollider& w) {
  auto rec = std::make_unique<WheelRecord>();
  rec->component = &w;
  rec->id = nextId++;
  rec->slot = wheels.size();
  wheels.push_back(std::move(rec));
  structureDirty = true;
  return *wheels.back();
}

void Impl::dropWheel(WheelRecord& rec) {
  if (BodyRecord* body = rec.body) {
    std::erase(body->wheels, &rec);
    // Rebuilt at once, before the record is freed below, and not left to the next resolve.
    rebuildVehicle(*body);
  }
  // The returned owner is dropped on the spot, which frees the record; rec must not be used after
  // this.
  releaseSlot(wheels, rec);
}

// Marks records but does not set structureDirty; without that flag, which the caller must set,
// resolve returns before looking at them.
void Impl::markSubtreeDirty(const Entity& root) {
  root.getComponentsInChildren<Collider>(subtree);
  for (Collider* c : subtree) {
    // A collider with no record, or one belonging to another physics world, is not ours to mark.
    if (c->record_ && c->physics_ == &owner) {
      c->record_->dirty = true;
    }
  }
  for (auto& w : wheels) {
    if (w->component->entity().isDescendantOf(root) || &w->component->entity() == &root) {
      w->dirty = true;
    }
  }
}

void Impl::forgetPairs(std::uint32_t colliderId) {
  // Erasing keeps the order of what remains, so touching stays sorted by key.
  std::erase_if(touching, [colliderId](const Contact& c) {
    return c.lo->id == colliderId || c.hi->id == colliderId;
  });
}

// ---- attachment ----

BodyRecord* Impl::bodyFor(const Entity& e) const {
  // Starts at the entity itself and climbs, so the nearest body wins over an outer one. A
  // Rigidbody not registered in this world is passed over and the climb goes on.
  for (const Entity* p = &e; p; p = p->parent()) {
    for (const auto& comp : p->components()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (rb && rb->record_ && rb->physics_ == &owner) return rb->record_;
    }
  }
  return nullptr;
}

// Brings Bullet's objects in line with the components, in an order the steps rely on: colliders
// pick their bodies and flag them, flagged bodies rebuild, wheels pick their bodies, and vehicles
// come last, on finished bodies. Ten solids joining one body thus share one rebuild in the second
// loop.
void Impl::resolve() {
  if (!structureDirty) return;
  structureDirty = false;
  for (auto& rec : colliders) {
    if (!rec->dirty) continue;
    rec->dirty = false;
    detach(*rec);
    attach(*rec);
  }
  for (auto& b : bodies) {
    if (b->rebuild) rebuildBody(*b);
  }
  for (auto& w : wheels) {
    if (!w->dirty) continue;
    w->dirty = false;
    BodyRecord* body = bodyFor(w->component->entity());
    if (body == w->body) continue;
    if (w->body) {
      std::erase(w->body->wheels, w.get());
      // The old body and the new one are both flagged, since one loses a wheel and the other gains
      // it.
      w->body->wheelsDirty = true;
    }
    w->body = body;
    w->index = -1;
    if (body) {
      auto it = std::lower_bound(
          body->wheels.begin(), body->wheels.end(), w.get(),
          [](const WheelRecord* x, const WheelRecord* y) { return x->id < y->id; });
      body->wheels.insert(it, w.get());
      body->wheelsDirty = true;
    }
  }
  for (auto& b : bodies) {
    if (b->wheelsDirty) rebuildVehicle(*b);
  }
}

void Impl::attach(ColliderRecord& rec) {
  Collider& c = *rec.component;
  buildShape(rec);
  rec.trigger = c.isTrigger;
  rec.tag.trigger = rec.trigger;
  rec.tag.layer = c.entity().layer();
  BodyRecord* body = bodyFor(c.entity());
  rec.body = body;
  rec.tag.body = body;
  // Remembers the transform versions and parent this placement was worked out from, so that later
  // changes can be told.
  rec.stamp = chainStamp(c.entity(), nullptr);
  rec.parent = c.entity().parent();
  const btTransform pose = entityPose(c.entity()) * rec.shapeOffset;
  if (body) {
    // The shape's pose as seen from the body: with no rotation, a body at x = 10 and a collider at
    // x = 12 give a local x of 2.
    rec.local = entityPose(body->component->entity()).inverse() * pose;
    if (rec.trigger) {
      insertById(body->triggers, &rec);
    } else {
      insertById(body->solids, &rec);
      // A solid gets no object of its own, so it returns before insertOwn; its shape enters the
      // compound when the body rebuilds. Triggers and static colliders go on below.
      body->rebuild = true;  // later in this resolve
      return;
    }
  }
  insertOwn(rec);
}

void Impl::detach(ColliderRecord& rec) {
  // Does nothing for a compound child, which has no object of its own in the world.
  removeOwn(rec);
  if (BodyRecord* body = rec.body) {
    if (rec.childIndex >= 0) {
      // Rebuild at once: the compound must not keep a shape its collider may free.
      std::erase(body->solids, &rec);
      rec.childIndex = -1;
      rebuildBody(*body);
    } else {
      // Not in the compound: a trigger, or a solid still waiting for its rebuild or left without a
      // shape. Erasing from the list that does not hold it changes nothing.
      std::erase(body->triggers, &rec);
      std::erase(body->solids, &rec);
    }
  }
  rec.body = nullptr;
  rec.tag.body = nullptr;
}

// Leaves rec.shape null when the mesh or terrain data cannot be used. Such a collider stays out of
// the world and the compound, and is tried again at its next attach.
void Impl::buildShape(ColliderRecord& rec) {
  const Collider& c = *rec.component;
  const ShapeDesc desc = c.shapeDesc();
  const Vec3 scale = glm::abs(c.transform().lossyScale());
  if (rec.shape && desc == rec.desc && scale == rec.scale) return;  // still fits
  rec.desc = desc;
  rec.scale = scale;
  // The shape goes before the mesh data and heights, because Bullet's shape reads them in place.
  rec.shape.reset();
  rec.meshData.reset();
  rec.heightField.reset();
  Vec3 offset = desc.center * scale;
  switch (desc.kind) {
    case ShapeKind::Box: {
      // Half the scaled size: 2 at scale 3 gives 3. A negative size or scale counts as positive.
      const Vec3 half = glm::max(glm::abs(desc.size) * scale * 0.5f, Vec3(kMinExtent));
      rec.shape = std::make_unique<btBoxShape>(toBt(half));
      break;
    }
    case ShapeKind::Sphere: {
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
      // becomes 1.
      const float s = std::max({scale.x, scale.y, scale.z});
      rec.shape = std::make_unique<btSphereShape>(std::max(std::abs(desc.radius) * s, kMinExtent));
      break;
    }
    case ShapeKind::Capsule: {
      const int axis = std::clamp(desc.direction, 0, 2);
      const float along = scale[axis];
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float r = std::max(std::abs(desc.radius) * across, kMinExtent);
      // Bullet wants the length between the cap centres, while the height here includes the caps.
      // Height 2 and radius 0.5 at scale 1 give 1; height 0.5 with the same radius would give -0.5
      // and is held at 0, which leaves a sphere.
      const float cylinder = std::max(std::abs(desc.height) * along - 2.0f * r, 0.0f);
      if (axis == 0)
        rec.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 1)
        rec.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      else
        rec.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
    }
    case ShapeKind::Mesh: {
      const TriangleMesh* mesh = desc.mesh;
      if (!mesh || mesh->triangleCount() == 0) break;
      auto data = std::make_unique<btTriangleMesh>(true, false);
      const std::size_t n = mesh->vertices.size();
      // One or two indices left over at the end are ignored.
      for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        const std::uint32_t i0 = mesh->indices[t], i1 = mesh->indices[t + 1],
                            i2 = mesh->indices[t + 2];
        if (i0 >= n || i1 >= n || i2 >= n) continue;  // a broken index drops its triangle only
        data->addTriangle(toBt(mesh->vertices[i0]), toBt(mesh->vertices[i1]),
                          toBt(mesh->vertices[i2]));
      }
      if (data->getNumTriangles() == 0) break;
      auto shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
      // The triangles are stored unscaled, so the scale is set on the shape.
      shape->setLocalScaling(toBt(scale));
      rec.meshData = std::move(data);
      rec.shape = std::move(shape);
      break;
    }
    case ShapeKind::Terrain: {
      const auto* terrain = dynamic_cast<const TerrainCollider*>(&c);
      std::shared_ptr<const HeightField> field = terrain ? terrain->heightField : nullptr;
      // Bullet reads resolution * resolution heights without checking, so a short array must not
      // reach it, and a grid needs at least two samples a side to have a cell.
      if (!field || field->resolution < 2 ||
          field->heights.size() < static_cast<std::size_t>(field->resolution) *
                                      static_cast<std::size_t>(field->resolution)) {
        break;
      }
      const float lo = field->minHeight();
      const float hi = field->maxHeight();
      auto shape = std::make_unique<btHeightfieldTerrainShape>(field->resolution, field->resolution,
                                                               field->heights.data(), 1.0f, lo, hi,
                                                               1, PHY_FLOAT, false);
      const float cell = field->cell();
      // Bullet spaces the samples one unit apart; the cell size stretches them to their real
      // spacing.
      shape->setLocalScaling(btVector3(cell * scale.x, scale.y, cell * scale.z));
      // Bullet centres the grid on its bounding box; ours starts at the owner's origin.
      const float halfSpan = 0.5f * cell * static_cast<float>(field->resolution - 1);
      // With resolution 3, cell 2, scale 1 and heights from 0 to 10, halfSpan is 2 and the shape's
      // centre moves by (2, 5, 2).
      offset += Vec3(halfSpan * scale.x, 0.5f * (lo + hi) * scale.y, halfSpan * scale.z);
      rec.heightField = std::move(field);
      rec.shape = std::move(shape);
      break;
    }
  }
  rec.shapeOffset = btTransform(btQuaternion::getIdentity(), toBt(offset));
}

// Gives a static collider or a trigger its own Bullet object. That object is reused between
// insertions, so its shape, flags, activation state and pose are set afresh each time.
void Impl::insertOwn(ColliderRecord& rec) {
  if (rec.inWorld || !rec.shape) return;
  if (!rec.object) rec.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *rec.object;
  o.setCollisionShape(rec.shape.get());
  o.setUserPointer(&rec.tag);
  int flags = 0;
  // Bullet still finds the contacts but does not push the bodies apart.
  if (rec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (rec.body) {
    // Rides on its body: placed from the body's pose before every step, always tested.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    o.setCollisionFlags(flags);
    o.forceActivationState(DISABLE_DEACTIVATION);
    o.setWorldTransform(rec.body->body->getWorldTransform() * rec.local);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    // Asleep, so Bullet's box update, which is not forced for sleeping objects, passes it by.
    o.forceActivationState(ISLAND_SLEEPING);
    o.setWorldTransform(entityPose(rec.component->entity()) * rec.shapeOffset);
  }
  o.setInterpolationWorldTransform(o.getWorldTransform());
  world.addCollisionObject(&o, kAllGroups, kAllGroups);
  rec.inWorld = true;
}

// May be called for a record that is not in the world. The Bullet object is kept for the next
// insertOwn.
void Impl::removeOwn(ColliderRecord& rec) {
  if (!rec.inWorld) return;
  world.removeCollisionObject(rec.object.get());
  rec.inWorld = false;
}

void Impl::removeBodyFromWorld(BodyRecord& body) {
  if (!body.inWorld) return;
  world.removeRigidBody(body.body.get());
  body.inWorld = false;
}

void Impl::rebuildBody(BodyRecord& body) {
  body.rebuild = false;
  // Tells a first entry, which takes its pose from the entity, from a rebuild in place, which
  // keeps the simulated one.
  const bool wasInWorld = body.inWorld;
  removeBodyFromWorld(body);
  // Paired with addAction at the end; without this the vehicle would be listed twice and run twice
  // a step.
  if (body.vehicle) world.removeAction(body.vehicle.get());
  Rigidbody& rb = *body.component;
  btRigidBody& b = *body.body;

  // Out of the world, so no contact keeps state about the old children.
  btCompoundShape& shape = *body.shape;
  clearCompound(shape);
  body.children.clear();
  // Solids without a shape are skipped, so list position and child index can differ: for A without
  // a shape, then B and C, the indices are -1, 0 and 1. children must match Bullet's numbering, as
  // colliderMet looks colliders up by it.
  for (ColliderRecord* c : body.solids) {
    c->childIndex = -1;
    if (!c->shape) continue;
    c->childIndex = shape.getNumChildShapes();
    shape.addChildShape(c->local, c->shape.get());
    body.children.push_back(c);
  }
  // Adding children only grows the compound's box, so it is measured again now that old ones are
  // gone.
  shape.recalculateLocalAabb();
  b.setCollisionShape(&shape);

  body.kinematic = rb.isKinematic;
  body.mass = rb.mass;
  body.tag.layer = rb.entity().layer();
  int flags = b.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (body.kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    // Bullet takes a mass of zero to mean an immovable body, so a dynamic one is kept just above
    // it.
    const float m = std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (body.shape->getNumChildShapes() > 0) body.shape->calculateLocalInertia(m, inertia);
    // Zero inertia would mean a body that cannot be turned. One without shapes gets a tenth of its
    // mass on each axis, 1 for a mass of 10.
    if (inertia.isZero()) inertia.setValue(0.1f * m, 0.1f * m, 0.1f * m);
    b.setMassProps(m, inertia);
  }
  // Comes after setMassProps, which marks a massless body as static; writing the flags now leaves
  // a kinematic body just kinematic.
  b.setCollisionFlags(flags);
  // Set before addRigidBody, which would otherwise give a dynamic body the world's gravity.
  b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.updateInertiaTensor();
  if (!wasInWorld) {
    const btTransform pose = entityPose(rb.entity());
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    body.stamp = chainStamp(rb.entity(), nullptr);
  }
  world.addRigidBody(&b, kAllGroups, kAllGroups);
  body.inWorld = true;
  // Must follow setMassProps, as Bullet turns the acceleration into a force with the mass it has
  // at that moment.
  applyGravity(body);
  applyDamping(body);
  if (body.kinematic || body.vehicle) {
    // Kinematic bodies are moved from outside and vehicles are driven through their wheels, so
    // neither may fall asleep.
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else if (!wasInWorld && rb.sleeping_) {
    b.forceActivationState(ISLAND_SLEEPING);
    b.setDeactivationTime(1.0f);
  } else {
    // A rebuild in place wakes the body, since its shape or mass may no longer suit the rest it
    // had found.
    b.forceActivationState(ACTIVE_TAG);
    b.setDeactivationTime(0.0f);
  }
  if (body.vehicle) world.addAction(body.vehicle.get());
}

void Impl::applyGravity(BodyRecord& body) {
  body.gravity = body.component->useGravity;
  body.body->setGravity(body.gravity ? toBt(gravity) : btVector3(0, 0, 0));
}

void Impl::applyDamping(BodyRecord& body) {
  // The game's drag slows by 1 / (1 + drag * dt) per step; Bullet damps by (1 - d)^dt.
  const Rigidbody& rb = *body.component;
  body.drag = rb.drag;
  body.angularDrag = rb.angularDrag;
  // The damping worked out below holds for this step length alone, so the length is kept beside
  // the drag values.
  body.dampingStep = step;
  auto toBullet = [this](float drag) {
    if (drag <= 0.0f) return 0.0f;
    // Drag 1 at a step of 0.02 keeps 1 / 1.02, about 0.980, per step. Over the 50 steps of a
    // second that leaves about 0.372, so Bullet's damping is about 0.628.
    const float perStep = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / step), 0.0f, 1.0f);
  };
  body.body->setDamping(toBullet(rb.drag), toBullet(rb.angularDrag));
}

}  // namespace rs::physics_detail
