#pragma once
// Keeps its entity on the player's position, slowly turning about its own up axis.

#include "platform/core/Component.h"

namespace rs {

class FollowTargetPatrol : public Component {
 public:
  Ref<Entity> player;  // the entity named "Player" when not set
  float rotateSpeed = 1.0f;  // degrees per second

  void start() override;
  void update() override;
};

}  // namespace rs
