#pragma once
// Flies the player's helicopter: attitude from tilt or the touch joystick, height between the
// level's floor and ceiling with a push away from close ground, and translation along its own
// forward axis by the movement state. Kinematic: no forces.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "player/Helicopter_data.h"

namespace rs {

// The same attitude with each angle folded into (-180, 180]. The attitude decays towards 0 by
// plain lerps, so a start at 355 degrees must read as -5, or a nose held 5 degrees up would
// swing the long way round through a loop.
Vec3 signedEuler(const Vec3& degrees);

class HelicopterController : public Component {
 public:
  // Movement states of Button_press.
  static constexpr int kCruise = 0, kForward = 1, kBackward = 2, kDriftBack = 3, kBoost = 4,
                       kIdle = 5, kJoystickDrift = 6, kHover = 7;

  AssetRef<Helicopter_data> H;
  Ref<Entity> par1;  // boost effect
  float Max_Altitude = 60.0f;
  float Min_Altitude = 20.0f;
  float turnSpeed = 5.0f;
  float maxTurnLean = 50.0f;
  float maxTilt = 50.0f;
  float sensitivity = 10.0f;
  Vec3 euler{0.0f};
  Vec3 initAccel{0.0f};
  Transform* myTransform = nullptr;
  float hight = 0.0f;

  static std::int32_t Button_press;
  static float Joyspeed;
  static Ref<HelicopterController> instance;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  // Takes the device's present tilt as level, as at the start of the flight.
  void Recalibrate();

  void F_Move();
  void B_Move();
  void Boost();
  void Down() { Button_press = kForward; }
  void Ddown() { Button_press = kBackward; }
  void FUp() { Button_press = kCruise; }
  void BUp() { Button_press = kDriftBack; }

 private:
  bool joystickScheme() const;
  float step() const;
  void translateForward(float unitsPerSecond);
  void applyHeight(bool joystick);
};

}  // namespace rs
