/*
 * Turns the pilot's input into the helicopter's pose, one fixed step at a time. start() takes the
 * height limits from the HUD and the present tilt as level. After that fixedUpdate() updates the
 * angles kept in euler, sets the rotation, corrects the height and then moves by Button_press, so
 * a move already follows the new attitude. Button_press is static, which lets the HUD's buttons
 * steer the flight by writing it.
 */
#include "player/HelicopterController.h"

#include "platform/input/Input.h"

#include "economy/KeyTable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"
#include "player/FlightHud.h"
#include "player/FlightInput.h"
#include "player/MissionSettings.h"
#include "player/Raycst_position.h"
#include "player/ShowEntity.h"

namespace rs {

std::int32_t HelicopterController::Button_press = HelicopterController::kHover;
float HelicopterController::Joyspeed = 0.0f;
Ref<HelicopterController> HelicopterController::instance;

namespace {

// Below this pitch input the steep-dive gain applies; compared in double precision, so the
// float nearest -0.05 already counts as below it.
constexpr double kSteepPitchInput = -0.05;
constexpr float kSteepPitchGain = 200.0f;
constexpr float kCruiseSpeed = 3.0f;
constexpr float kDriftBackSpeed = 1.5f;

}  // namespace

Vec3 signedEuler(const Vec3& degrees) {
  return Vec3(deltaAngle(0.0f, degrees.x), deltaAngle(0.0f, degrees.y),
              deltaAngle(0.0f, degrees.z));
}

bool HelicopterController::joystickScheme() const { return controlScheme(*this) != 0; }

float HelicopterController::step() const { return time().deltaTime(); }

void HelicopterController::translateForward(float unitsPerSecond) {
  transform().translate(axis::forward * unitsPerSecond * step());
}

void HelicopterController::start() {
  if (const FlightHud* hud = FlightHud::instance.get()) {
    Max_Altitude = static_cast<float>(hud->max);
    Min_Altitude = static_cast<float>(hud->min);
  }
  myTransform = &transform();
  euler = signedEuler(transform().eulerAngles());
  initAccel = accelerometer(*this);
  if (AudioSystem* audio = services().audio) {
    const Preferences* prefs = services().prefs;
    audio->setPaused(prefs && prefs->getInt(keys::sound, 0) != 0);
  }
  // The static state outlives a flight, so it is put back to hover, for which fixedUpdate() has no
  // movement branch.
  Button_press = kHover;
  if (const MissionSettings* settings = MissionSettings::instance.get()) {
    show(settings->missionScene, true);
  }
  if (FlightHud* hud = FlightHud::instance.get()) hud->Boster_data();
}

void HelicopterController::update() {
  // The player may level the tilt again at any moment of the flight.
  if (const Input* input = services().input; input && input->actionDown(Action::Recalibrate)) {
    Recalibrate();
  }
}

void HelicopterController::Recalibrate() { initAccel = accelerometer(*this); }

void HelicopterController::fixedUpdate() {
  if (!instance) instance = this;
  const bool joystick = joystickScheme();
  const Vec3 acc = accelerometer(*this) - initAccel;
  const float h = joystick ? joystickDeflection(*this).x : acc.x;
  const float dt = step();

  // Yaw adds up per step without the step time: h = 0.6 at turnSpeed 5 turns 0.5 degrees each
  // step. Roll and pitch ease towards a target instead, and so return to 0 with the input.
  euler.y += h * turnSpeed / 6.0f;
  euler.z = lerp(euler.z, -(h * maxTurnLean), dt);
  // Pitch comes from the accelerometer in both schemes. With maxTilt 50, a y of 0.1 aims at 5
  // degrees, while -0.1 is past the steep threshold and aims at -20.
  const float pitchTarget =
      static_cast<double>(acc.y) < kSteepPitchInput ? acc.y * kSteepPitchGain : acc.y * maxTilt;
  euler.x = lerp(euler.x, pitchTarget, dt);
  transform().setRotation(lerp(transform().rotation(), fromEuler(euler), sensitivity));

  // The height is corrected before the move, so height gained or lost by moving along a pitched
  // nose is clamped in the next step.
  applyHeight(joystick);

  if (joystick) {
    if (Button_press == kJoystickDrift && Joyspeed != 0.0f) translateForward(Joyspeed);
  } else if (Button_press == kBoost) {
    Boost();
  }
  if (Button_press == kForward) {
    F_Move();
  } else if (Button_press == kBackward) {
    B_Move();
  }
  if (Button_press == kCruise) {
    translateForward(kCruiseSpeed);
    if (par1 && par1->activeSelf()) par1->setActive(false);
  }
  if (Button_press == kDriftBack) translateForward(-kDriftBackSpeed);
  if (Button_press == kBoost) Boost();
}

void HelicopterController::applyHeight(bool joystick) {
  const Vec3 position = transform().position();
  const float y = position.y;
  float floor = Min_Altitude;
  if (const Raycst_position* ray = Raycst_position::instance.get()) {
    // The joystick scheme pushes from strictly closer than 12 units, the tilt scheme from 12.
    const bool close = joystick ? ray->point < 12.0f : ray->point <= 12.0f;
    if (close && ray->hit1.collider) {
      hight = y + (joystick ? 1.0f : 2.0f);
      // The raised floor replaces Min_Altitude for this step only, and closer ground gives a
      // larger blend factor: at point 10 with a 0.02 s step it is 0.02 * (20 - 10) = 0.2.
      floor = smoothstep(y, hight, step() * (20.0f - ray->point));
    }
  }
  const float clamped = y < floor ? floor : (y > Max_Altitude ? Max_Altitude : y);
  transform().setPosition(Vec3(position.x, clamped, position.z));
}

void HelicopterController::F_Move() {
  translateForward(H ? static_cast<float>(H->speed) : 0.0f);
}

void HelicopterController::B_Move() {
  // Converting before the division keeps the half: speed 5 gives -2.5. Without data the helicopter
  // stays put.
  translateForward(H ? -static_cast<float>(H->speed) / 2.0f : 0.0f);
}

void HelicopterController::Boost() {
  translateForward(static_cast<float>(FlightHud::speed));
  if (par1 && !par1->activeSelf()) par1->setActive(true);
}

}  // namespace rs
