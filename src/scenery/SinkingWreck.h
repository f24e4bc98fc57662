#pragma once
// A wreck that goes down in the water: once shown it settles `depth` units lower and tilts
// by `tilt` degrees over `duration` seconds, then it is removed.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class SinkingWreck : public Component {
 public:
  float depth = 10.0f;
  float duration = 6.0f;  // seconds
  float tilt = 20.0f;     // degrees of roll by the time it is gone

  void start() override;
  void update() override;

 private:
  Vec3 surfacePosition_{0.0f};
  Quat surfaceRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float elapsed_ = 0.0f;
};

}  // namespace rs
