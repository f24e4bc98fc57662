#pragma once
// The first-start gate: until the workshop has filled the upgrade table once ("game_start"),
// only the workshop button works, and a glow points at it.

#include "platform/core/Component.h"

namespace rs {

class Button;
class Entity;

class starting_game : public Component {
 public:
  Ref<Button> workhop, store, option, mission;
  Ref<Entity> Glow;
  static inline Ref<starting_game> instance;

  void start() override;
  void update() override;

  // Opens or closes the gate from "game_start".
  void gate();
};

}  // namespace rs
