#include "aircraft/AttackAI.h"

#include "platform/core/Entity.h"

namespace rs {

void AttackAI::start() {
  if (!flight) flight = getComponent<FlightSystem>();
}

void AttackAI::update() {
  FlightSystem* system = flight.get();
  if (!system) return;
  // Without a target it holds a gentle turn, so it stays over the area it was placed in.
  system->TurnControl(target ? 0.0f : 0.3f);
}

}  // namespace rs
