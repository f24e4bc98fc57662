/*
 * Subtracts the amount for the fire's tag and starts the destruction when health falls below zero,
 * so exactly zero still stands.
 */
#include "weapons/targets/treedestruction.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

namespace rs {

void treedestruction::onTriggerEnter(Collider& other) {
  const std::string& tag = other.tag();
  if (tag == "M") {
    Maxhealth -= R_amount;
  } else if (tag == "A") {
    Maxhealth -= B_amount;
  } else if (tag == "C" || tag == "O") {
    Maxhealth -= Cm_amount;
  }
  if (Maxhealth < 0.0f) {
    Maxhealth = 0.0f;
    startSequence(Die());
  }
}

Sequence treedestruction::Die() {
  if (Animation* animation = des.get()) animation->PlayDefault();
  // The animation gets 0.7 seconds before the component is disabled.
  co_await WaitSeconds(0.7f);
  setEnabled(false);
}

}  // namespace rs
