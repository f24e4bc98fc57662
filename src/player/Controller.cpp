/*
 * Flies an entity from accelerometer tilt, arrow keys and a shared button state. Starting takes
 * the current tilt as the neutral pose; each fixed step then adjusts the speed, applies turns,
 * moves, limits the altitude and finally poses the entity and its model.
 */
#include "player/Controller.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "player/FlightHud.h"
#include "player/FlightInput.h"

namespace rs {

// Shared by all controllers. 7 matches no branch in fixedUpdate, so nothing moves until a button
// sets another value.
std::int32_t Controller::Button_press = 7;

namespace {

constexpr float kSpeedStep = 0.03f;
constexpr float kTurnInput = 0.15f;

}  // namespace

void Controller::calibrate(float a) {
  if (a < -0.65f) {
    mintlit = a - diff;
    maxtlit = a + diff;
    if (a + diff < -1.0f) {
      mintlit = -0.8f;
      maxtlit = -0.99f;
    }
  }
  if (a > -0.65f) {
    mintlit = a - diff;
    maxtlit = a + diff;
    if (a + diff > 1.0f) {
      mintlit = 0.8f;
      maxtlit = 0.99f;
    }
  }
  if (a > 0.01f && a < 1.0f) {
    mintlit = a - diff;
    maxtlit = a;
  }
}

void Controller::start() {
  Button_press = 7;
  calibrate(accelerometer(*this).z);
}

void Controller::turn(float direction) {
  if (Rigidbody* model = HelicopterModel.get()) {
    model->addRelativeTorque(axis::up * tiltforce * direction);
  }
  hTilt.x = lerp(hTilt.x, TurnTiltForce * direction, time().deltaTime());
}

void Controller::move(float unitsPerSecond) {
  transform().translate(axis::forward * unitsPerSecond * time().deltaTime());
}

void Controller::tiltModel(bool turning) {
  Rigidbody* model = HelicopterModel.get();
  if (!model) return;
  Transform& t = model->transform();
  const Vec3 local = t.localEulerAngles();
  if (!turning) {
    hTilt.x = lerp(hTilt.x, hMove.y * TurnTiltForce, time().deltaTime());
    // Remembers the pitch while flying straight; during a turn the model keeps this value and only
    // its roll changes.
    aa = local.x;
  }
  t.setLocalEulerAngles(Vec3(aa, local.y, -hTilt.x));
}

void Controller::fixedUpdate() {
  const Vec3 acc = accelerometer(*this);
  speed = std::clamp(speed, -3.0f, 4.0f);
  if (acc.z < maxtlit) {
    speed += kSpeedStep;
  } else if (acc.z > mintlit) {
    speed -= kSpeedStep;
  }
  bool turning = false;
  if (acc.x > kTurnInput) {
    turn(1.0f);
    turning = true;
  } else if (acc.x < -kTurnInput) {
    turn(-1.0f);
    turning = true;
  }
  if (const Input* input = services().input) {
    if (input->getKey(Key::Up)) speed += kSpeedStep;
    if (input->getKey(Key::Down)) speed -= kSpeedStep;
    if (input->getKey(Key::Right)) {
      turn(1.0f);
      turning = true;
    }
    if (input->getKey(Key::Left)) {
      turn(-1.0f);
      turning = true;
    }
  }

  // Without type data the speed is zero, so states 1 and 2 leave the entity in place.
  const float typeSpeed = H ? static_cast<float>(H->speed) : 0.0f;
  if (Button_press == 1) {
    move(typeSpeed);
  } else if (Button_press == 2) {
    move(-typeSpeed / 2.0f);
  }
  if (Button_press == 0) {
    move(0.3f);
    if (par1 && par1->activeSelf()) par1->setActive(false);
  }
  if (Button_press == 3) move(-0.2f);
  if (Button_press == 4) {
    move(static_cast<float>(FlightHud::speed));
    if (par1 && !par1->activeSelf()) par1->setActive(true);
  }

  Vec3 p = transform().position();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  p.y = std::clamp(p.y, Min_Altitude, std::max(Min_Altitude, Max_Altitude));
  transform().setPosition(p);
  // The nose follows the speed: atan gives radians, the rotation takes degrees.
  const float pitch = 2.0f * std::atan(speed / 20.0f) * kRadToDeg;
  transform().setRotation(fromEuler(Vec3(pitch, 0.0f, 0.0f)));
  // Comes last because it uses the roll that turn() has eased during this step.
  tiltModel(turning);
}

}  // namespace rs
