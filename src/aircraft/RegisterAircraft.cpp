#include "aircraft/RegisterAircraft.h"

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerAircraft(Registry& registry) {
  registry.add<FlightSystem>("FlightSystem")
      .field("speed", &FlightSystem::speed)
      .field("rollRate", &FlightSystem::rollRate)
      .field("pitchRate", &FlightSystem::pitchRate)
      .field("turnRate", &FlightSystem::turnRate)
      .field("SimpleControl", &FlightSystem::SimpleControl)
      .operation("TurnControl", &FlightSystem::TurnControl);
  registry.add<AttackAI>("AttackAI")
      .field("flight", &AttackAI::flight)
      .field("target", &AttackAI::target)
      .field("height", &AttackAI::height)
      .field("circleRadius", &AttackAI::circleRadius, Within{1, 100000});
}

}  // namespace rs
