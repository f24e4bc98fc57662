#pragma once
// The least scenery the missions need: spinning rotors and solid ground under the terrain.
// Every other piece of scenery (lifting rotors, sinking wrecks, floating hulls, effect pools,
// rotor wash, glass, wreck fires, shadows, searchlights, swaying trees) has a file of its own;
// all register here.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class Registry;

// Turns its entity about a local axis: main and tail rotors.
class RotorSpin : public Component {
 public:
  Vec3 axis{0.0f, 1.0f, 0.0f};
  float degreesPerSecond = 1080.0f;

  void update() override;
};

// Gives the entity's terrain collider the same height field as its terrain model, so rays
// and crashes meet the ground that is drawn.
class GroundBody : public Component {
 public:
  void awake() override;
};

void registerScenery(Registry& registry);

}  // namespace rs
