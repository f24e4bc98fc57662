/*
 * Adds low-pass filtered tilt to two angle terms each frame and builds the rotation straight from
 * them as a quaternion.
 */
#include "player/aceloro.h"

#include "platform/core/Entity.h"
#include "player/FlightInput.h"

namespace rs {

void aceloro::update() {
  xValue = std::clamp(xValue, -xValueMinMax, xValueMinMax);
  yValue = std::clamp(yValue, -yValueMinMax, yValueMinMax);
  // The clamp keeps the blend within 0 to 1: the defaults give 0.01 / 0.001 = 10, cut to 1, which
  // takes the new reading whole.
  const float filter =
      std::clamp(AccelerometerUpdateInterval / LowPassKernelWidthInSeconds, 0.0f, 1.0f);
  lowPassValue = lerp(lowPassValue, accelerometer(*this), filter);
  xValue += lowPassValue.x;
  yValue += lowPassValue.y;
  // cameraSpeed is the quaternion's w part, so raising it shrinks the turn: yValue 5 against 20
  // gives about 28 degrees.
  transform().setRotation(glm::normalize(Quat(cameraSpeed, yValue, xValue, 0.0f)));
}

}  // namespace rs
