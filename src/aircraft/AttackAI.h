#pragma once
// The aircraft flight package's attack AI: it flies its aircraft's flight system toward a
// target with axis and turn values. Other components only enable and disable it.

#include "aircraft/FlightSystem.h"
#include "platform/core/Component.h"

namespace rs {

class AttackAI : public Component {
 public:
  Ref<FlightSystem> flight;  // the flight system it drives; the own entity's when unset
  Ref<Entity> target;        // what it flies at; none: it circles where it is

  void start() override;
  void update() override;
};

}  // namespace rs
