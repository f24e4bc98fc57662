#pragma once
// A body that pushes itself off once and, whenever it hits something tagged, turns by a
// random angle about its up axis and pushes itself off again.

#include "platform/core/Component.h"

namespace rs {

class SimpleAI : public Component {
 public:
  void start() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  // A push along the body's forward axis in world space, of a random strength in [200, 800).
  void push();
};

}  // namespace rs
