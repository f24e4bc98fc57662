/*
 * Connects components to the physics simulation and runs one fixed step of it. Adding a component
 * gives it a record in the shared Impl and stores a pointer to that record in the component; a
 * null pointer means it is not registered. Changed settings are mostly just marked on the records,
 * and the next step applies them before it simulates. Each step copies transforms in, simulates,
 * corrects fast bodies, copies results out and delivers events last.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Entity.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace rs {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics_detail::Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world forget it, so their later hooks do nothing.
  for (auto& c : impl_->colliders) {
    c->component->physics_ = nullptr;
    c->component->record_ = nullptr;
  }
  for (auto& b : impl_->bodies) {
    Rigidbody& rb = *b->component;
    // Both velocities are read while record_ is still set, then kept in the component's own
    // fields, which outlive the record.
    rb.velocity_ = rb.velocity();
    rb.angularVelocity_ = rb.angularVelocity();
    rb.physics_ = nullptr;
    rb.record_ = nullptr;
  }
  for (auto& w : impl_->wheels) {
    w->component->physics_ = nullptr;
    w->component->record_ = nullptr;
  }
}

void PhysicsWorld::fixedStep(float step) {
  using Phase = FrameProfile::Phase;
  physics_detail::Impl& im = *impl_;
  FrameProfile* const profile = im.profile;
  // Must be set before the calls below: driveWheels scales the brake impulse by it, and
  // pushTransforms compares it with each body's dampingStep.
  im.step = step;
  {
    const FrameProfile::PhaseScope timed(profile, Phase::PhysicsSync);
    im.pushTransforms();
    im.driveWheels();
  }
  {
    const FrameProfile::PhaseScope timed(profile, Phase::PhysicsStep);
    // With zero substeps Bullet advances once by exactly the given time, with no accumulator and
    // no interpolated leftover.
    im.world.stepSimulation(step, 0, step);
  }
  {
    const FrameProfile::PhaseScope timed(profile, Phase::PhysicsSweep);
    // Needs the preStepPose saved by pushTransforms, and must come before pullTransforms so that
    // entities receive the stopped pose instead of the one past the wall.
    im.sweepFastBodies();
  }
  {
    const FrameProfile::PhaseScope timed(profile, Phase::PhysicsContacts);
    // Restamps each body it writes, so the next pushTransforms does not take the simulation's own
    // movement for a teleport by code.
    im.pullTransforms();
    im.readWheels();
    im.gatherContacts();
  }
  const FrameProfile::PhaseScope timed(profile, Phase::PhysicsEvents);
  im.deliverEvents();
}

void PhysicsWorld::setProfile(FrameProfile* profile) { impl_->profile = profile; }

void PhysicsWorld::attachTo(World& world) {
  world.services().physics = this;
  world.setFixedStepper(this);
  for (Component* c : world.components()) {
    // A component registered earlier is harmless here, as the add methods return when record_ is
    // set.
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* collider = dynamic_cast<Collider*>(c))
      addCollider(*collider);
    else if (auto* body = dynamic_cast<Rigidbody*>(c))
      addBody(*body);
    else if (auto* wheel = dynamic_cast<WheelCollider*>(c))
      addWheel(*wheel);
  }
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(const Vec3& g) {
  impl_->gravity = g;
  impl_->world.setGravity(physics_detail::toBt(g));
  // pushTransforms itself reapplies gravity only when a body's useGravity changes, so a new vector
  // has to reach the bodies here.
  for (auto& b : impl_->bodies) impl_->applyGravity(*b);
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->layers.collides(a, b); }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (impl_->layers.collides(a, b) == collide) return;
  impl_->layers.set(a, b, collide);
  // Pairs are filtered when they form: everything joins again under the new table.
  for (auto& c : impl_->colliders) c->dirty = true;
  for (auto& body : impl_->bodies) body->rebuild = true;
  impl_->structureDirty = true;
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::spareBodyRecords() const { return impl_->spareBodies.size(); }
std::size_t PhysicsWorld::spareColliderRecords() const { return impl_->spareColliders.size(); }

void PhysicsWorld::reserveRecords(std::size_t bodies, std::size_t colliders,
                                  std::size_t collidersPerBody) {
  const std::size_t waitingBodies = impl_->spareBodies.size();
  const std::size_t waitingColliders = impl_->spareColliders.size();
  // The arguments are totals of spares wanted, not extras: asking for 10 with 4 waiting adds 6,
  // asking for 3 adds none. The comparison also keeps the unsigned subtraction from wrapping.
  impl_->addSpares(bodies > waitingBodies ? bodies - waitingBodies : 0,
                   colliders > waitingColliders ? colliders - waitingColliders : 0,
                   collidersPerBody);
}

void PhysicsWorld::addCollider(Collider& c) {
  if (c.record_) return;
  if (impl_->spareColliders.empty()) impl_->reserveRecords(c.world());
  c.physics_ = this;
  c.record_ = &impl_->newCollider(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (!c.record_) return;
  impl_->dropCollider(*c.record_);
  c.record_ = nullptr;
}

void PhysicsWorld::addBody(Rigidbody& b) {
  if (b.record_) return;
  if (impl_->spareBodies.empty()) impl_->reserveRecords(b.world());
  b.physics_ = this;
  b.record_ = &impl_->newBody(b);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  if (!b.record_) return;
  // Saved before the record goes, so the component keeps its last motion.
  b.velocity_ = b.velocity();
  b.angularVelocity_ = b.angularVelocity();
  physics_detail::BodyRecord& rec = *b.record_;
  b.record_ = nullptr;
  impl_->dropBody(rec);
}

void PhysicsWorld::addWheel(WheelCollider& w) {
  if (w.record_) return;
  w.physics_ = this;
  w.record_ = &impl_->newWheel(w);
}

void PhysicsWorld::removeWheel(WheelCollider& w) {
  if (!w.record_) return;
  physics_detail::WheelRecord& rec = *w.record_;
  w.record_ = nullptr;
  impl_->dropWheel(rec);
}

}  // namespace rs
