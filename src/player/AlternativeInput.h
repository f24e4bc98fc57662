#pragma once
// Input components that no mission uses: a complete alternative flight controller, a driver
// for the aircraft flight package, a joystick yaw control and an accelerometer look control.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "player/Helicopter_data.h"

namespace rs {

class Rigidbody;
class FlightSystem;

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

class PlayerController : public Component {
 public:
  Ref<FlightSystem> flight;
  bool Active = true;
  bool Acceleration = true;
  bool SimpleControl = true;
  float AccelerationSensitivity = 5.0f;

  void update() override;
};

class PlayerMoveController : public Component {
 public:
  void update() override;
};

class aceloro : public Component {
 public:
  float xValue = 0.0f;
  float yValue = 0.0f;
  float xValueMinMax = 5.0f;
  float yValueMinMax = 5.0f;
  float AccelerometerUpdateInterval = 0.01f;
  float LowPassKernelWidthInSeconds = 0.001f;
  float cameraSpeed = 20.0f;
  Vec3 lowPassValue{0.0f};

  void update() override;
};

}  // namespace rs
