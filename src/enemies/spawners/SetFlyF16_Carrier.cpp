#include "enemies/spawners/SetFlyF16_Carrier.h"

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void SetFlyF16_Carrier::awake() {
  if (ordered_) return;
  if (FlightSystem* flight = getComponent<FlightSystem>()) flight->setEnabled(false);
  if (AttackAI* ai = getComponent<AttackAI>()) ai->setEnabled(false);
  // A flight switched off hands its speed to the body: a parked jet must stand still.
  if (Rigidbody* body = getComponent<Rigidbody>()) body->setVelocity(Vec3(0.0f));
}

void SetFlyF16_Carrier::start() {
  // A take-off ordered before the jet's first frame stands.
  if (ordered_) return;
  setFlag = false;
  rotFlag = false;
}

void SetFlyF16_Carrier::SetStart() {
  ordered_ = true;
  if (FlightSystem* flight = getComponent<FlightSystem>()) {
    flight->setEnabled(true);
  } else {
    log("SetFlyF16_Carrier '" + entity().name() + "': no FlightSystem to take off with");
  }
  setTime = static_cast<float>(time().time());
  setFlag = true;
}

void SetFlyF16_Carrier::update() {
  const auto now = static_cast<float>(time().time());
  if (setFlag && now - setTime > kTakeOffRun) {
    setFlag = false;
    rotFlag = true;
    setTime = now;
  }
  if (!rotFlag) return;
  if (const Entity* reference = point.get()) {
    // The offset to the climb reference, read as Euler angles, is the attitude aimed at.
    const Quat climb = fromEuler(reference->transform().position() - transform().position());
    transform().setRotation(
        slerp(transform().rotation(), climb, kClimbTurnRate * time().deltaTime()));
  }
  if (now - setTime > kClimb) {
    rotFlag = false;
    if (AttackAI* ai = getComponent<AttackAI>()) {
      ai->setEnabled(true);
    } else {
      log("SetFlyF16_Carrier '" + entity().name() + "': no AttackAI to hand over to");
    }
    world().destroy(*this);
  }
}

}  // namespace rs
