#pragma once
// On an enemy bullet: it vanishes when it meets the player or the ground, and it is removed
// two seconds after its first frame at the latest.

#include "platform/core/Component.h"

namespace rs {

class Buttel_Effects : public Component {
 public:
  void onCollisionEnter(const Collision& collision) override;
  void lateUpdate() override;

 private:
  bool removalAsked_ = false;
};

}  // namespace rs
