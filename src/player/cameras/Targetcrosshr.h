#pragma once
// The crosshair's camera lookup.

#include "platform/core/Component.h"

namespace rs {

class Camera;

// Finds the camera of the entity tagged "0" for the crosshair.
class Targetcrosshr : public Component {
 public:
  Ref<Camera> cam;
  void start() override;
};

}  // namespace rs
