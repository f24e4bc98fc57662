#pragma once
// An alternative flight controller that no mission uses: speed from the accelerometer's
// forward tilt within a calibrated window, turns by torque on the model's rigid body, its own
// movement state, and a pure pitch that follows the speed.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "player/Helicopter_data.h"

namespace rs {

class Rigidbody;

class Controller : public Component {
 public:
  AssetRef<Helicopter_data> H;
  Ref<Entity> par1;
  Ref<Rigidbody> HelicopterModel;
  float Max_Altitude = 60.0f;
  float Min_Altitude = 20.0f;
  float TurnTiltForce = 30.0f;
  float diff = -0.12f;
  float tiltforce = 1000.0f;
  float mintlit = 0.0f;
  float maxtlit = 0.0f;
  float speed = 0.0f;
  Vec2 hTilt{0.0f};
  Vec2 hMove{0.0f};
  float aa = 0.0f;

  static std::int32_t Button_press;

  void start() override;
  void fixedUpdate() override;

  void Down() { Button_press = 1; }
  void Ddown() { Button_press = 2; }
  void FUp() { Button_press = 0; }
  void BUp() { Button_press = 3; }

  // The tilt window for an accelerometer z reading.
  void calibrate(float z);

 private:
  void turn(float direction);
  void move(float unitsPerSecond);
  void tiltModel(bool turning);
};

}  // namespace rs
