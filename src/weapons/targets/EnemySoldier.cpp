/*
 * Turns the tag of each collider that enters into a damage amount, subtracts it from Maxhealth and
 * starts the delayed death once nothing is left. isenemy picks which set of tags hurts; other tags
 * do nothing.
 */
#include "weapons/targets/EnemySoldier.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "weapons/targets/TargetRewards.h"

namespace rs {

namespace {
constexpr int kSoldierBonus = 10;
}

void EnemySoldier::start() { max_healthbar = Maxhealth; }

void EnemySoldier::onTriggerEnter(Collider& other) {
  const std::string& tag = other.tag();
  if (isenemy) {
    if (tag == "M") {
      TakeDemage(R_amount);
    } else if (tag == "A") {
      TakeDemage(B_amount);
    } else if (tag == "C" || tag == "O") {
      TakeDemage(Cm_amount);
    }
  } else {
    // Friendly soldiers are hurt by the enemies' fire.
    if (tag == "cm") {
      TakeDemage(R_amount);
    } else if (tag == "B") {
      TakeDemage(B_amount);
    } else if (tag == "R") {
      TakeDemage(Cm_amount);
    }
  }
}

void EnemySoldier::TakeDemage(float amount) {
  Maxhealth -= amount;
  // With the defaults one R_amount hit takes 5 from 5, and exactly 0 already kills.
  if (Maxhealth <= 0.0f) startSequence(Die());
}

Sequence EnemySoldier::Die() {
  co_await WaitSeconds(2.0f);
  addDestructionBonus(kSoldierBonus);
  if (istree) {
    if (Rigidbody* trunk = tree.get()) {
      trunk->useGravity = true;
      // A sleeping body wouldn't react to gravity until something woke it.
      trunk->wakeUp();
    }
    setEnabled(false);
  } else {
    world().destroy(entity());
  }
}

}  // namespace rs
