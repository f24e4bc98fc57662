#pragma once
// The hangar's showroom cameras: drag to orbit the displayed helicopter, idle spin otherwise.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

// Horizontal orbit pivot.
class HoriPivott : public Component {
 public:
  float rotationSpeed = 2.0f;
  float lerpSpeed = 2.0f;
  float speed = 0.0f;
  float holdTimer = 0.0f;
  float xAxis = 0.0f;
  int lastTouch = 0;

  void update() override;
};

// Vertical orbit pivot with a tilt window.
class VertPivot_Spheree : public Component {
 public:
  float holdTimer = 0.0f;
  float rotationY = 0.0f;
  float yaxis = 0.0f;
  float xAxis = 0.0f;
  float vertSpeed = 0.0f;
  float horiSpeed = 0.0f;
  float originalXRot = 0.0f;
  float originalYRot = 0.0f;
  float rotationSpeed = 2.0f;
  float lerpSpeed = 2.0f;
  float minimumTilt = 0.0f;
  float maximumTilt = 40.0f;
  Quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};

  void start() override;
  void update() override;
  static float ClampAngle(float angle, float min, float max);
};

// Orbits a target by pointer drag, slowly on its own when left alone.
class camrotater : public Component {
 public:
  Ref<Entity> target;
  Vec3 lastPosition{0.0f};
  Vec3 direction{0.0f};
  Vec3 movement{0.0f};
  Vec3 rotation{0.0f};

  static Ref<camrotater> Instance;

  void awake() override;
  void update() override;
  void seeet() { rotation.y = 0.0f; }
};

// Looks at a target while sliding to its own left: a slow orbit.
class camrarotation : public Component {
 public:
  float speed = 1.0f;
  Ref<Entity> target;

  void update() override;
};

}  // namespace rs
