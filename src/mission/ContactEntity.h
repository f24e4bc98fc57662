#pragma once
// Who entered a trigger. A helicopter's hit collider sits on a child of the helicopter
// (its "Hull"), so the helicopter counts as the one entering when the collider is its own or
// moves with its rigid body.

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

inline bool enteredBy(const Collider& collider, const Entity* who) {
  if (!who) return false;
  if (&collider.entity() == who) return true;
  const Rigidbody* body = collider.attachedRigidbody();
  return body && &body->entity() == who;
}

}  // namespace rs
