#pragma once
// A look-point marker: casts a ray along its entity's forward axis and puts a marker where
// it meets the default layer.

#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"

namespace rs {

class sceneload : public Component {
 public:
  static Ref<sceneload> instance;

  RaycastHit hit;
  Vec3 point{0.0f};
  Ref<Entity> aaa;

  void update() override;

  static constexpr float kRayLength = 300.0f;
};

}  // namespace rs
