/*
 * Describes the patrol, the attack and the seeker missile to the registry, each in a helper of its
 * own that registerPatrol calls in turn. Names are tied to member pointers, and tunable numbers
 * get a range. The patrol also carries a check across objects, since a range on one field cannot
 * tell whether the route it refers to has points. Private members such as the hull reference stay
 * out; the components find them on start.
 */
#include "enemies/patrol/RegisterPatrol.h"

#include <string>

#include "enemies/patrol/HelicopterBehaviour.h"
#include "enemies/patrol/HelicopterBehaviourF.h"
#include "enemies/patrol/SeekerMissile.h"
#include "weapons/launchers/ShootGuideMissile.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

namespace {

void registerPatrolFlight(Registry& registry) {
  registry.add<HelicopterBehaviour>("HelicopterBehaviour")
      .field("Target", &HelicopterBehaviour::Target)
      .field("patrolRoute", &HelicopterBehaviour::patrolRoute)
      .field("patrolPointRadius", &HelicopterBehaviour::patrolPointRadius, Within{0, 1000})
      .field("moveSpeed", &HelicopterBehaviour::moveSpeed, Within{0, 1000})
      .field("angularSpeed", &HelicopterBehaviour::angularSpeed, Within{0, 100})
      .field("character", &HelicopterBehaviour::character)
      .field("nextPatrolPoint", &HelicopterBehaviour::nextPatrolPoint, Within{0, 255})
      .field("patrolDirection", &HelicopterBehaviour::patrolDirection, Within{-1, 1})
      // A template leaves the route to its placement; a route without points is a slip.
      .check([](const HelicopterBehaviour& patrol) -> std::string {
        const PatrolRoute* route = patrol.patrolRoute.get();
        // No route at all passes here, and so does one with points; a route with zero points gets
        // the message. At run time routeReady() catches both the missing and the empty route, logs
        // it once and leaves the helicopter hovering.
        if (!route || route->pointCount() > 0) return {};
        return "the patrol route '" + route->entity().name() + "' has no points";
      });
}

void registerAttack(Registry& registry) {
  using F = HelicopterBehaviourF;
  registry.enumeration<F::HeliState>("HeliState", {{"Attack", F::HeliState::Attack},
                                                   {"Idle", F::HeliState::Idle},
                                                   {"Turn", F::HeliState::Turn},
                                                   {"Avoid", F::HeliState::Avoid}});
  // The two init times are marks on the game clock and carry no range; initTurnTime can even lie
  // ahead of the clock. A component set to Idle with initIdleTime at 0 counts its idling from
  // clock zero, so with an idleTime of 10 it turns once the clock is past 10. The class's header
  // only forward-declares ShootGuideMissile, so the launcher header included above supplies the
  // full type for sgm.
  registry.add<F>("HelicopterBehaviourF")
      .field("Target", &F::Target)
      .field("moveSpeed", &F::moveSpeed, Within{0, 1000})
      .field("angularSpeed", &F::angularSpeed, Within{0, 100})
      .field("deltaPos", &F::deltaPos)
      .field("deltaPos1", &F::deltaPos1)
      .field("distY", &F::distY)
      .field("angle", &F::angle)
      .field("turnTime", &F::turnTime, Within{0, 3600})
      .field("initTurnTime", &F::initTurnTime)
      .field("idleTime", &F::idleTime, Within{0, 3600})
      .field("initIdleTime", &F::initIdleTime)
      .field("UDSpeed", &F::UDSpeed, Within{0, 1000})
      .field("myTransform", &F::myTransform)
      .field("sgm", &F::sgm)
      .field("heliState", &F::heliState);
}

void registerSeeker(Registry& registry) {
  registry.add<SeekerMissile>("SeekerMissile")
      .field("targetTag", &SeekerMissile::targetTag, TagField{})
      .field("speed", &SeekerMissile::speed, Within{0, 10000})
      .field("turnRate", &SeekerMissile::turnRate, Within{0, 3600})
      .field("seekAngle", &SeekerMissile::seekAngle, Within{0, 180})
      .field("target", &SeekerMissile::target);
}

}  // namespace

void registerPatrol(Registry& registry) {
  registerPatrolFlight(registry);
  registerAttack(registry);
  registerSeeker(registry);
}

}  // namespace rs
