/*
 * Binds the vehicle, patrol and wreck components to the registry under fixed text names, with
 * limits on some of the numbers. registerVehicles is the entry point and calls one helper for each
 * group of related classes. The classes find one another through registered reference fields:
 * Move's S_Drive leads to a SelfDrive, and PatrolMoveController's patrolRoute to a PatrolRoute,
 * whose patrolPoints lead to the points. Running state is registered beside the settings, so some
 * values given here are replaced once the component starts or updates.
 */
#include "enemies/vehicles/RegisterVehicles.h"

#include "enemies/vehicles/DriveEffects.h"
#include "enemies/vehicles/FollowTargetPatrol.h"
#include "enemies/vehicles/Move.h"
#include "enemies/vehicles/PatrolMoveController.h"
#include "enemies/vehicles/PatrolPoint.h"
#include "enemies/vehicles/PatrolRoute.h"
#include "enemies/vehicles/SelfDrive.h"
#include "enemies/vehicles/SimpleAI.h"
#include "enemies/vehicles/SubmrineAi.h"
#include "enemies/vehicles/WreckRelease.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

namespace {

// maxTorque and bodyTorqe belong together: Move's setMoving writes bodyTorqe or zero into
// maxTorque for a unit with Isnavmove set, so there the lasting setting is bodyTorqe. The sensor
// angle may be negative, while the steering limit may not.
void registerSelfDrive(Registry& registry) {
  registry.add<SelfDrive>("SelfDrive")
      .field("TargetCar", &SelfDrive::TargetCar)
      .field("waypoint", &SelfDrive::waypoint)
      .field("maxSteerAngle", &SelfDrive::maxSteerAngle, Within{0, 90})
      .field("turnSpeed", &SelfDrive::turnSpeed, Within{0, 1000})
      .field("maxTorque", &SelfDrive::maxTorque)
      .field("bodyTorqe", &SelfDrive::bodyTorqe)
      .field("Waypoint_tag", &SelfDrive::Waypoint_tag, TagField{})
      .field("sensorLength", &SelfDrive::sensorLength, Within{0, 1000})
      .field("frontSensorPos", &SelfDrive::frontSensorPos)
      .field("frontSideSensorPos", &SelfDrive::frontSideSensorPos)
      .field("frontSensorAngle", &SelfDrive::frontSensorAngle, Within{-90, 90})
      .field("targetSteerAngle", &SelfDrive::targetSteerAngle)
      .field("nodes", &SelfDrive::nodes)
      .field("currentNode", &SelfDrive::currentNode)
      .field("avoiding", &SelfDrive::avoiding)
      .field("isStuck", &SelfDrive::isStuck)
      .field("countdown", &SelfDrive::countdown)
      .field("FR", &SelfDrive::FR)
      .field("FL", &SelfDrive::FL)
      .field("BL", &SelfDrive::BL)
      .field("BR", &SelfDrive::BR)
      .field("TireFL", &SelfDrive::TireFL)
      .field("TireFR", &SelfDrive::TireFR)
      .field("TireRL", &SelfDrive::TireRL)
      .field("TireRR", &SelfDrive::TireRR)
      .operation("Engine", &SelfDrive::Engine);
}

// Move's pool and search buffer are private and stay out. Nextfire is a moment on the game clock,
// not a delay: a value of 5 holds fire until the clock reaches 5. rangeOfEncounter is squared
// while rangeofview is a separate setting, so the two numbers cannot be compared directly.
void registerMove(Registry& registry) {
  registry.add<Move>("Move")
      .field("berrel", &Move::berrel)
      .field("is_in_view", &Move::is_in_view)
      .field("is_encounterrange", &Move::is_encounterrange)
      .field("cycle", &Move::cycle, Within{0, 100000})
      .field("counter", &Move::counter)
      .field("rangeofCounter", &Move::rangeofCounter, Within{0, 100000})
      .field("rangeOfEncounter", &Move::rangeOfEncounter)
      .field("rangeofview", &Move::rangeofview)
      .field("Bullet", &Move::Bullet)
      .field("bulletspeed", &Move::bulletspeed)
      .field("Plyer", &Move::Plyer)
      .field("body", &Move::body)
      .field("distance", &Move::distance)
      .field("direction", &Move::direction)
      .field("targetRotaion", &Move::targetRotaion)
      .field("targetRotaion1", &Move::targetRotaion1)
      .field("closest", &Move::closest)
      .field("Ttag", &Move::Ttag, TagField{})
      .field("issoldier", &Move::issoldier)
      .field("S_Drive", &Move::S_Drive)
      .field("Soldier", &Move::Soldier)
      .field("Isnavmove", &Move::Isnavmove)
      .field("delt_time_fire", &Move::delt_time_fire, Within{0, 3600})
      .field("Nextfire", &Move::Nextfire)
      // The pool is made once at start: a few copies, never grown.
      .field("Magsize", &Move::Magsize, Within{1, 256})
      .operation("fire", &Move::fire);
}

// The field "time" is SubmrineAi's own data member, not the time() call the other components use
// to read the clock.
void registerSubmarine(Registry& registry) {
  registry.add<SubmrineAi>("SubmrineAi")
      .field("SubmrineAnim", &SubmrineAi::SubmrineAnim)
      .field("time", &SubmrineAi::time)
      .field("vhiclesspeed", &SubmrineAi::vhiclesspeed)
      .field("Dtime", &SubmrineAi::Dtime, Within{0, 3600})
      .field("Isunderwater", &SubmrineAi::Isunderwater)
      .field("Drive", &SubmrineAi::Drive)
      .field("coll", &SubmrineAi::coll)
      .operation("Action", &SubmrineAi::Action);
  // Registered by name alone, with no fields or operations.
  registry.add<SimpleAI>("SimpleAI");
}

// The order of patrolPoints is the order of the walk, since PatrolRoute steps through them by
// index.
void registerPatrols(Registry& registry) {
  registry.add<PatrolPoint>("PatrolPoint").field("position", &PatrolPoint::position);
  registry.add<PatrolRoute>("PatrolRoute")
      .field("pingPong", &PatrolRoute::pingPong)
      .field("patrolPoints", &PatrolRoute::patrolPoints, MaxItems{256})
      .field("activePatrollers", &PatrolRoute::activePatrollers);
  // start overwrites character, and also nextPatrolPoint when the route has points; update resets
  // an index outside the route to 0, so that field needs no limit. patrolDirection is added to the
  // index: 1 walks up the list, -1 down it, and 0 stays on the same point.
  registry.add<PatrolMoveController>("PatrolMoveController")
      .field("patrolRoute", &PatrolMoveController::patrolRoute)
      .field("patrolPointRadius", &PatrolMoveController::patrolPointRadius)
      .field("moveSpeed", &PatrolMoveController::moveSpeed)
      .field("angularSpeed", &PatrolMoveController::angularSpeed)
      .field("character", &PatrolMoveController::character)
      .field("nextPatrolPoint", &PatrolMoveController::nextPatrolPoint)
      .field("patrolDirection", &PatrolMoveController::patrolDirection, Within{-1, 1});
  // player may stay unset, as the component then searches by name. A negative rotateSpeed turns
  // the other way.
  registry.add<FollowTargetPatrol>("FollowTargetPatrol")
      .field("player", &FollowTargetPatrol::player)
      .field("rotateSpeed", &FollowTargetPatrol::rotateSpeed);
}

void registerDriveEffects(Registry& registry) {
  // The engine pitch is the smaller of maxPitch and idlePitch plus the speed's share, so a
  // maxPitch below idlePitch wins: 1.0 and 0.5 give 0.5 at any speed. With no negative pitch
  // values allowed, the result cannot fall below zero.
  registry.add<DriveEffects>("DriveEffects")
      .field("dust", &DriveEffects::dust)
      .field("engine", &DriveEffects::engine)
      .field("minSpeed", &DriveEffects::minSpeed)
      .field("idlePitch", &DriveEffects::idlePitch, Within{0, 4})
      .field("pitchPerSpeed", &DriveEffects::pitchPerSpeed, Within{0, 4})
      .field("maxPitch", &DriveEffects::maxPitch, Within{0, 4});
  registry.add<WreckRelease>("WreckRelease");
}

}  // namespace

// A new vehicle component has to be added to one of these helpers, or to a new one called from
// here, to be registered with the rest.
void registerVehicles(Registry& registry) {
  registerSelfDrive(registry);
  registerMove(registry);
  registerSubmarine(registry);
  registerPatrols(registry);
  registerDriveEffects(registry);
}

}  // namespace rs
