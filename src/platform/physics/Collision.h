#pragma once
// What a collision hook is told about the other side of a contact. The pointers hold for the
// call; keep a Ref to the collider or entity to hold on to it across frames.

#include "platform/math/Math.h"

namespace rs {

class Collider;
class Entity;

struct Collision {
  Collider* collider = nullptr;  // the other side's collider
  Entity* entity = nullptr;      // the entity owning that collider
  Vec3 normal{0.0f};             // contact normal, pointing from the other side towards this one
  Vec3 point{0.0f};              // deepest contact point, world space
  Vec3 relativeVelocity{0.0f};   // other side's velocity minus this side's, before the step
};

}  // namespace rs
