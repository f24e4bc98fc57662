#pragma once
// The radar camera: keeps above the player with the player's heading, and hides the radar
// picture while the HUD's pause or abort panel is up.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class RadarCam : public Component {
 public:
  Ref<Entity> Player;
  Vec3 Offset{0.0f};
  Ref<Entity> radar;  // the radar display

  void start() override;
  void lateUpdate() override;
};

}  // namespace rs
