#pragma once
// What a destroyed target may drop: a supply pickup. The mission's pickup (`Refill`) is one;
// targets only copy it, and know it by this side so that a drop slot naming anything else
// (a wreck, an effect, a typo'd template) is caught in content rather than in play.

#include <string>

namespace rs {

class Entity;

class Pickup {
 protected:
  Pickup() = default;
  Pickup(const Pickup&) = default;
  Pickup& operator=(const Pickup&) = default;
  ~Pickup() = default;
};

// The problem with a target's drop slot `slot` (cash, repair or refill) that names
// `dropped`, or "" when it is empty or a pickup.
std::string dropSlotProblem(const char* slot, const Entity* dropped);

}  // namespace rs
