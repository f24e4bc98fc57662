#pragma once
// Two chase cameras: one that follows in the physics step, one that trails after each frame.

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class CameraSmoothFollow : public Component {
 public:
  Ref<Entity> Target;
  Vec3 Offset{0.0f};
  Transform* myTransform = nullptr;

  void start() override { myTransform = &transform(); }
  void fixedUpdate() override;
};

class csCameraSmoothMove : public Component {
 public:
  Ref<Entity> Target;
  std::string Tag;
  float Distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

  void lateUpdate() override;
};

}  // namespace rs
