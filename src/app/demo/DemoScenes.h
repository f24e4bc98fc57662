#pragma once
// Small scenes built in code, for headless runs and tests that need no content files.

#include <string_view>

#include "platform/core/Component.h"

namespace rs {

class Registry;
class World;

// Turns its entity about the world's up axis.
class Spinner : public Component {
 public:
  float degreesPerSecond = 90.0f;
  void update() override;
};

// Moves its entity on the arrow keys and W/S; scripted runs drive it by key or by operation.
class KeyMover : public Component {
 public:
  float speed = 5.0f;
  void SetSpeed(float value) { speed = value; }
  void Stop() { speed = 0.0f; }
  void update() override;
};

void registerDemo(Registry& registry);
// Builds the named code scene into `world`; false when there is none of that name.
bool buildCodeScene(std::string_view name, World& world);

}  // namespace rs
