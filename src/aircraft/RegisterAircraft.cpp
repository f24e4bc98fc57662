/*
 * Registers the flight system and the attack AI with the registry, each under a name and with its
 * settings as named fields tied to member pointers. Ranges bound many of the numbers, FlightSystem
 * also offers two operations, and AttackAI adds a check of its own.
 */
#include "aircraft/RegisterAircraft.h"

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerAircraft(Registry& registry) {
  // Speed may be 0: aeroplaneForces then gives no push, lift or drag, so the aeroplane is a dead
  // weight. The throttle range matches the clamp in aeroplaneForces. Only operations taking a
  // single float are listed, and fixedAxes has no entry.
  registry.add<FlightSystem>("FlightSystem")
      .field("speed", &FlightSystem::speed, Within{0, 1000})
      .field("rollRate", &FlightSystem::rollRate)
      .field("pitchRate", &FlightSystem::pitchRate)
      .field("turnRate", &FlightSystem::turnRate)
      .field("SimpleControl", &FlightSystem::SimpleControl)
      .field("thrust", &FlightSystem::thrust, Within{0, 1000})
      .field("throttle", &FlightSystem::throttle, Within{0, 1})
      .field("helicopter", &FlightSystem::helicopter)
      .field("maxTilt", &FlightSystem::maxTilt, Within{0, 60})
      .field("climbSpeed", &FlightSystem::climbSpeed, Within{0, 200})
      .field("startOn", &FlightSystem::startOn)
      .operation("TurnControl", &FlightSystem::TurnControl)
      .operation("LiftControl", &FlightSystem::LiftControl);
  // The circle's radius starts at 1, so a circle without size is refused, and maxDive ends at 80
  // degrees, short of vertical. The check hands on contentProblem's text, where "" means no
  // problem.
  registry.add<AttackAI>("AttackAI")
      .field("flight", &AttackAI::flight)
      .field("target", &AttackAI::target)
      .field("findPlayer", &AttackAI::findPlayer)
      .field("height", &AttackAI::height)
      .field("circleRadius", &AttackAI::circleRadius, Within{1, 100000})
      .field("engageRange", &AttackAI::engageRange, Within{0, 1000000})
      .field("attackRange", &AttackAI::attackRange, Within{0, 100000})
      .field("attackAngle", &AttackAI::attackAngle, Within{0, 180})
      .field("breakDistance", &AttackAI::breakDistance, Within{0, 100000})
      .field("runTime", &AttackAI::runTime, Within{0, 1000})
      .field("breakTime", &AttackAI::breakTime, Within{0, 1000})
      .field("dive", &AttackAI::dive)
      .field("maxDive", &AttackAI::maxDive, Within{0, 80})
      .field("minClearance", &AttackAI::minClearance, Within{0, 10000})
      .field("standoff", &AttackAI::standoff, Within{0, 100000})
      .field("mapRadius", &AttackAI::mapRadius, Within{0, 1000000})
      .field("mapCentre", &AttackAI::mapCentre)
      .field("startOn", &AttackAI::startOn)
      .check([](const AttackAI& ai) { return ai.contentProblem(); });
}

}  // namespace rs
