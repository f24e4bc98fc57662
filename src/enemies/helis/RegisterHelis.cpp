/*
 * Describes five helicopter components to the registry, each under a text name, with its members
 * given as pointers and, for many numeric ones, the range of values they may hold. registerHelis
 * is the one entry point: it adds the rotor itself and leaves the other types to two local
 * helpers. The limits stand here and not in the classes, so a change in how a component uses a
 * value, say as a divisor or an index, has to be matched here. Shared ranges come first, and a
 * field with needs of its own gets its range in place.
 */
#include "enemies/helis/RegisterHelis.h"

#include "enemies/helis/Ai.h"
#include "enemies/helis/Eheli_Weaponsystem.h"
#include "enemies/helis/Heli_Control_AI.h"
#include "enemies/helis/RotorAI.h"
#include "enemies/helis/heliai.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

namespace {

constexpr Within kCount{0, 1000000};
// Zero passes. For heliai a speed of 0 means it stays where it is, and a waypointRadius of 0 means
// a point counts as reached only at its exact position.
constexpr Within kNotNegative{0, kContentRealLimit};
// A pool sizes memory: at least one shot, and no more than a gun could keep in the air.
constexpr Within kPoolSize{1, 1000};
constexpr Within kSeconds{0, 3600};

// IsOnGround and hit are inherited, so their pointers have the type of the base class that
// declares them, and field() has to accept that. LiftProcess is the one method offered by name;
// wait() and setEngineForce() are not.
void registerGunship(Registry& registry) {
  // The lift divides by the effective height: it must be above 0.
  registry.add<Heli_Control_AI>("Heli_Control_AI")
      .field("HelicopterSound", &Heli_Control_AI::HelicopterSound)
      .field("HelicopterModel", &Heli_Control_AI::HelicopterModel)
      .field("MainRotorController", &Heli_Control_AI::MainRotorController)
      .field("SubRotorController", &Heli_Control_AI::SubRotorController)
      .field("EffectiveHeight", &Heli_Control_AI::EffectiveHeight, Within{0.001, kContentRealLimit})
      .field("IsOnGround", &Heli_Control_AI::IsOnGround)
      .field("IsFlying", &Heli_Control_AI::IsFlying)
      .field("IsHavring", &Heli_Control_AI::IsHavring)
      .field("hit", &Heli_Control_AI::hit)
      .field("DistanceCheck", &Heli_Control_AI::DistanceCheck)
      .field("dist", &Heli_Control_AI::dist)
      .field("Tag", &Heli_Control_AI::Tag, TagField{})
      .field("Tag1", &Heli_Control_AI::Tag1, TagField{})
      .field("maxengineforce", &Heli_Control_AI::maxengineforce, Within{0, 1000})
      .field("_engineForce", &Heli_Control_AI::_engineForce, Within{0, 1000})
      .field("speed", &Heli_Control_AI::speed, kNotNegative)
      .field("distance", &Heli_Control_AI::distance, kNotNegative)
      .field("maxdistance", &Heli_Control_AI::maxdistance, kNotNegative)
      .field("heli", &Heli_Control_AI::heli)
      .field("B_speed", &Heli_Control_AI::B_speed)
      .field("point", &Heli_Control_AI::point)
      .operation("LiftProcess", &Heli_Control_AI::LiftProcess);

  // The spelling of a name matters: distnce and Distance are two fields, and so are Angle and
  // _Angle. Tidying one could make it clash with the other. LockedObjectAngle stops at 180, the
  // widest angle two directions can make in degrees.
  registry.add<Eheli_Weaponsystem>("Eheli_Weaponsystem")
      .field("berrel", &Eheli_Weaponsystem::berrel)
      .field("is_in_view", &Eheli_Weaponsystem::is_in_view)
      .field("is_encounterrange", &Eheli_Weaponsystem::is_encounterrange)
      .field("isground", &Eheli_Weaponsystem::isground)
      .field("cycle", &Eheli_Weaponsystem::cycle, kCount)
      .field("counter", &Eheli_Weaponsystem::counter, kCount)
      .field("rangeofCounter", &Eheli_Weaponsystem::rangeofCounter, kCount)
      .field("rangeOfEncounter", &Eheli_Weaponsystem::rangeOfEncounter, kNotNegative)
      .field("rangeofview", &Eheli_Weaponsystem::rangeofview, kNotNegative)
      .field("Bullet", &Eheli_Weaponsystem::Bullet)
      .field("bulletspeed", &Eheli_Weaponsystem::bulletspeed, kNotNegative)
      .field("Plyer", &Eheli_Weaponsystem::Plyer)
      .field("body", &Eheli_Weaponsystem::body)
      .field("closest", &Eheli_Weaponsystem::closest)
      .field("Ttag", &Eheli_Weaponsystem::Ttag, TagField{})
      .field("delt_time_fire", &Eheli_Weaponsystem::delt_time_fire, kSeconds)
      .field("Nextfire", &Eheli_Weaponsystem::Nextfire)
      .field("Magsize", &Eheli_Weaponsystem::Magsize, kPoolSize)
      .field("LockedObjectAngle", &Eheli_Weaponsystem::LockedObjectAngle, Within{0, 180})
      .field("distnce", &Eheli_Weaponsystem::distnce, kCount)
      .field("Angle", &Eheli_Weaponsystem::Angle)
      .field("_Angle", &Eheli_Weaponsystem::_Angle)
      .field("Distance", &Eheli_Weaponsystem::Distance)
      .field("DirectionValue", &Eheli_Weaponsystem::DirectionValue)
      .field("F_AI", &Eheli_Weaponsystem::F_AI)
      .field("F_Sys", &Eheli_Weaponsystem::F_Sys)
      .operation("fire", &Eheli_Weaponsystem::fire);
}

void registerFlyers(Registry& registry) {
  // The two limits on the route belong together: 256 points at most gives 255 as the last index.
  // The index is not held against the actual list, so 200 passes with three waypoints; start()
  // sets it back to 0 and currentWaypoint() tests it before use.
  registry.add<heliai>("heliai")
      .field("waypoints", &heliai::waypoints, MaxItems{256})
      .field("waypointRadius", &heliai::waypointRadius, kNotNegative)
      .field("damping", &heliai::damping, kNotNegative)
      .field("loop", &heliai::loop)
      .field("speed", &heliai::speed, kNotNegative)
      .field("faceHeading", &heliai::faceHeading)
      .field("currentHeading", &heliai::currentHeading)
      .field("targetHeading", &heliai::targetHeading)
      .field("targetwaypoint", &heliai::targetwaypoint, Within{0, 255})
      .field("xform", &heliai::xform)
      .field("useRigidbody", &heliai::useRigidbody)
      .field("rigidmember", &heliai::rigidmember);

  registry.add<Ai>("Ai")
      .field("is_in_view", &Ai::is_in_view)
      .field("is_encounterrange", &Ai::is_encounterrange)
      .field("cycle", &Ai::cycle, kCount)
      .field("counter", &Ai::counter, kCount)
      .field("rangeofCounter", &Ai::rangeofCounter, kCount)
      .field("rangeOfEncounter", &Ai::rangeOfEncounter, kNotNegative)
      .field("rangeofview", &Ai::rangeofview, kNotNegative)
      .field("Plyer", &Ai::Plyer)
      .field("distance", &Ai::distance)
      .field("direction", &Ai::direction)
      .field("targetRotaion", &Ai::targetRotaion)
      .field("targetRotaion1", &Ai::targetRotaion1)
      .field("closest", &Ai::closest)
      .field("Ttag", &Ai::Ttag, TagField{})
      .field("mov", &Ai::mov);
}

}  // namespace

void registerHelis(Registry& registry) {
  // The values behind these labels double as indices: RotorAI::update() uses 0, 1 or 2 to pick the
  // component of the angles it overwrites. Renumbering the enumeration would turn the rotor about
  // another axis.
  registry.enumeration<RotorAI::Axis>(
      "Axis", {{"X", RotorAI::Axis::X}, {"Y", RotorAI::Axis::Y}, {"Z", RotorAI::Axis::Z}});
  // A value stored through the member pointer does not pass through setRotarSpeed() and its clamp,
  // so the same kMaxSpeed is set as the limit here. OriginalRotate needs no range, since start()
  // overwrites it.
  registry.add<RotorAI>("RotorAI")
      .field("RotateAxis", &RotorAI::RotateAxis)
      .field("_rotarSpeed", &RotorAI::_rotarSpeed, Within{0, RotorAI::kMaxSpeed})
      .field("rotateDegree", &RotorAI::rotateDegree)
      .field("OriginalRotate", &RotorAI::OriginalRotate);
  registerGunship(registry);
  registerFlyers(registry);
}

}  // namespace rs
