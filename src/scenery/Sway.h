#pragma once
// Trees in the wind: a slow lean about the entity's own pose, each tree on its own beat (from
// where it stands), so a grove does not move as one. A tree that falls (its body takes
// gravity) stops swaying.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class Sway : public Component {
 public:
  float amplitude = 1.5f;  // degrees of lean
  float period = 4.0f;     // seconds per sway

  void start() override;
  void update() override;

 private:
  Quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
  float phase_ = 0.0f;
};

}  // namespace rs
