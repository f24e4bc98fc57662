/*
 * Turns rotor velocity and device tilt into torques on a rigid body. update() works out the tail
 * rotor's answer to the main rotor, and fixedUpdate() applies both, levels the model and adds
 * pitch. The z reading taken at start, and again on resuming, is the neutral tilt. The two rotor
 * switches are static and so shared by all instances.
 */
#include "player/helicoptercc.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "player/FlightInput.h"

namespace rs {

bool helicoptercc::main_Rotor_Active = true;
bool helicoptercc::tail_Rotor_Active = true;

namespace {

// Beyond this tilt from upright the rotor model stops levelling itself.
constexpr float kLevellingLimitDegrees = 80.0f;

}  // namespace

void helicoptercc::start() { a = accelerometer(*this).z; }

void helicoptercc::update() {
  // With the defaults and no sideways tilt this is about 0.83, which makes the tail torque equal
  // the main torque. A sideways reading of x leaves a net yaw torque of 15000 times x.
  tail_Rotor_Velocity =
      max_Rotor_Force * rotor_Velocity / max_tail_Rotor_Force - accelerometer(*this).x;
  rotor_Velocity = std::clamp(rotor_Velocity, 0.0f, 1.0f);
}

void helicoptercc::fixedUpdate() {
  Rigidbody* body = aaa.get();
  if (!body) return;
  const float step = time().deltaTime();
  Vec3 torque(0.0f);
  if (main_Rotor_Active) torque += axis::up * max_Rotor_Force * rotor_Velocity;
  if (tail_Rotor_Active) torque -= axis::up * max_tail_Rotor_Force * tail_Rotor_Velocity;
  body->addRelativeTorque(torque);

  if (angle(axis::up, transform().up()) < kLevellingLimitDegrees) {
    const Vec3 e = transform().localEulerAngles();
    const Quat level = fromEuler(Vec3(0.0f, e.y, 0.0f));
    // Covers a share of the remaining tilt: a step of 0.02 at rotor velocity 0.56 closes about 2.2
    // percent, and a stopped rotor levels nothing.
    transform().setLocalRotation(slerp(transform().localRotation(), level,
                                       step * rotor_Velocity * 2.0f));
  }
  // A z reading 0.1 above neutral gives a torque of -30 at the default tilt.
  const float pitch = (accelerometer(*this).z - a) * tilt * -1.5f;
  body->addRelativeTorque(Vec3(pitch, 0.0f, 0.0f));
}

void helicoptercc::paused() {
  Time& clock = world().time();
  if (clock.timeScale() == 0.0f) {
    clock.setTimeScale(1.0f);
    a = accelerometer(*this).z;
  } else {
    clock.setTimeScale(0.0f);
  }
}

}  // namespace rs
