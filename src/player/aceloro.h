#pragma once
// An accelerometer look control: turns its entity by the filtered tilt; no mission uses it.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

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
