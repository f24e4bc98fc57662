// Who touches whom after a step, and the enter and exit hooks that follow from it.

#include <algorithm>
#include <array>

#include "platform/core/Entity.h"
#include "platform/core/FrameProfile.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"

namespace rs::physics_detail {

namespace {

// The collider behind one side of a contact point; a compound names its child by index.
ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) {
  const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  if (!tag) return nullptr;
  if (tag->collider) return tag->collider;
  if (!tag->body || tag->body->children.empty()) return nullptr;
  const auto& children = tag->body->children;
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= children.size())
    return children.front();
  return children[static_cast<std::size_t>(childIndex)];
}

bool sameKey(const Contact& a, const Contact& b) { return a.key() == b.key(); }
bool byKey(const Contact& a, const Contact& b) { return a.key() < b.key(); }

Vec3 velocityOf(const ColliderRecord& c) { return c.body ? c.body->preStepVelocity : Vec3(0.0f); }

}  // namespace

void Impl::gatherContacts() {
  found.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
    const int points = pm->getNumContacts();
    if (points == 0) continue;  // bounding boxes overlap, shapes do not
    const btCollisionObject* o0 = pm->getBody0();
    const btCollisionObject* o1 = pm->getBody1();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = pm->getContactPoint(p);
      ColliderRecord* c0 = colliderOf(o0, pt.m_index0);
      ColliderRecord* c1 = colliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      Contact k;
      k.trigger = c0->trigger || c1->trigger;
      const bool swap = c1->id < c0->id;
      k.lo = swap ? c1 : c0;
      k.hi = swap ? c0 : c1;
      k.distance = pt.getDistance();
      k.point = pt.getPositionWorldOnB();
      // Bullet's normal points from body 1 towards body 0.
      k.normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
      if (!k.trigger) {
        // Solid contacts report only where a dynamic body takes part.
        const bool dynamicSide =
            (c0->body && c0->body->dynamic()) || (c1->body && c1->body->dynamic());
        if (!dynamicSide) continue;
      } else if (!c0->body && !c1->body) {
        continue;
      }
      found.push_back(k);
    }
  }
  found.insert(found.end(), swept.begin(), swept.end());
  std::sort(found.begin(), found.end(), [](const Contact& a, const Contact& b) {
    return a.key() != b.key() ? a.key() < b.key() : a.distance < b.distance;
  });
  // Keep the deepest point of each pair.
  found.erase(std::unique(found.begin(), found.end(), sameKey), found.end());

  // A new pair needs real overlap; a touching one stays while Bullet keeps its points, so a
  // body resting on the ground does not flicker in and out.
  scratch.clear();
  std::size_t i = 0;
  for (const Contact& k : found) {
    while (i < touching.size() && byKey(touching[i], k)) ++i;
    const bool wasTouching = i < touching.size() && sameKey(touching[i], k);
    if (wasTouching || k.distance <= 0.0f) scratch.push_back(k);
  }

  // Enters and exits, in the order the hooks run.
  events.clear();
  auto makeEvent = [this](const Contact& k, bool enter) {
    Event e;
    e.trigger = k.trigger;
    e.enter = enter;
    e.a = k.lo->handle;
    e.b = k.hi->handle;
    e.idA = k.lo->id;
    e.idB = k.hi->id;
    e.point = toVec3(k.point);
    e.normal = toVec3(k.normal);
    e.relativeVelocity = velocityOf(*k.hi) - velocityOf(*k.lo);
    events.push_back(std::move(e));
  };
  for (bool trigger : {true, false}) {
    for (const Contact& k : scratch) {
      if (k.trigger == trigger && !std::binary_search(touching.begin(), touching.end(), k, byKey)) {
        makeEvent(k, true);
      }
    }
    for (const Contact& k : touching) {
      if (k.trigger == trigger && !std::binary_search(scratch.begin(), scratch.end(), k, byKey)) {
        makeEvent(k, false);
      }
    }
  }
  touching.swap(scratch);
}

void Impl::deliverEvents() {
  // Hooks may show, hide, add or destroy anything. An event is dropped when either collider
  // left the world before its turn came; once begun, both sides hear it even when the first
  // side's hooks put its own collider away (a bullet that hides itself on impact still costs
  // the hull it hit, whichever of the two joined the world first).
  auto inWorld = [](const Ref<Collider>& handle, std::uint32_t id) {
    const Collider* c = handle.get();
    return c && c->record_ && c->record_->id == id;
  };
  // The entity that owns the collider and, when it is another one, its rigid body's entity:
  // worked out before any hook runs, as a hook may take the collider out of the world.
  auto listeners = [](const Collider& c) {
    Entity& own = c.entity();
    Entity* bodyEntity = c.record_->body ? &c.record_->body->component->entity() : nullptr;
    return std::array<Ref<Entity>, 2>{Ref<Entity>(own),
                                      Ref<Entity>(bodyEntity == &own ? nullptr : bodyEntity)};
  };
  auto notify = [this](const Event& ev, bool aSide, const std::array<Ref<Entity>, 2>& targets) {
    const Ref<Collider>& otherRef = aSide ? ev.b : ev.a;
    for (const Ref<Entity>& targetRef : targets) {
      for (std::size_t i = 0;; ++i) {
        Entity* target = targetRef.get();
        Collider* other = otherRef.get();
        if (!target || !other || i >= target->components().size()) break;
        Component& comp = *target->components()[i];
        if (!comp.isActiveAndEnabled()) continue;
        const FrameProfile::ComponentScope timed(profile, comp);
        if (ev.trigger) {
          if (ev.enter)
            comp.onTriggerEnter(*other);
          else
            comp.onTriggerExit(*other);
        } else {
          Collision collision;
          collision.collider = other;
          collision.entity = &other->entity();
          collision.point = ev.point;
          collision.normal = aSide ? ev.normal : -ev.normal;
          collision.relativeVelocity = aSide ? ev.relativeVelocity : -ev.relativeVelocity;
          if (ev.enter)
            comp.onCollisionEnter(collision);
          else
            comp.onCollisionExit(collision);
        }
      }
    }
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& ev = events[i];
    if (!inWorld(ev.a, ev.idA) || !inWorld(ev.b, ev.idB)) continue;
    const std::array<Ref<Entity>, 2> aTargets = listeners(*ev.a.get());
    const std::array<Ref<Entity>, 2> bTargets = listeners(*ev.b.get());
    notify(ev, true, aTargets);
    notify(ev, false, bTargets);
  }
}

}  // namespace rs::physics_detail
