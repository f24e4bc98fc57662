/*
 * Describes the launcher, its two missile classes and the lock component to the registry, so
 * content can fill their fields and call the launcher's operations by name. Enumerations, ranges
 * and tag markers travel with the fields they belong to. The two missile classes go through one
 * shared field list, and the launcher also hands over the check that it runs on itself when it
 * starts.
 */
#include "weapons/guided/RegisterGuided.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "weapons/guided/ML.h"
#include "weapons/guided/csGuidedCheck.h"
#include "weapons/guided/csGuidedMissile.h"
#include "weapons/guided/csGuidedSystem.h"

namespace rs {

namespace {

// Lower bound for times and radii, where zero is still a usable value; the upper end is the
// general limit for real numbers in content.
constexpr Within kNotNegative{0, kContentRealLimit};
// Degrees between two directions, which can't exceed 180: at 180 a lock cone covers everything
// around the launcher, at 0 only what lies dead ahead.
constexpr Within kAngle{0, 180};
// A salvo and the locks of one launcher size loops and the mark pool.
constexpr Within kSalvo{1, 100};
// The top of 32 equals the largest mark pool the launcher builds, so each permitted lock can have
// a mark of its own.
constexpr Within kLocks{1, 32};

// A template because each class has its own builder type, while the member pointers all belong to
// the shared base. A field added to HomingMissile needs one line here to reach both missile
// classes; a field of one class alone is added by the caller.
template <class T>
void homingFields(ClassBuilder<T>& b) {
  // Only the lifetime, the two radii and the look angle carry a range. The speeds have none, so
  // negative or zero values get through this list.
  b.field("LiveTime", &HomingMissile::LiveTime, kNotNegative)
      .field("Target", &HomingMissile::Target)
      .field("ExplosionEffect", &HomingMissile::ExplosionEffect)
      .field("Watereffect", &HomingMissile::Watereffect)
      .field("_BulletKind", &HomingMissile::_BulletKind)
      .field("Guided", &HomingMissile::Guided)
      .field("MissileRotation", &HomingMissile::MissileRotation)
      .field("Predict", &HomingMissile::Predict)
      .field("OldTargetPosition", &HomingMissile::OldTargetPosition)
      .field("NewTargetPosition", &HomingMissile::NewTargetPosition)
      .field("MissileRB", &HomingMissile::MissileRB)
      .field("RigidBodyMove", &HomingMissile::RigidBodyMove)
      .field("Speed", &HomingMissile::Speed)
      .field("SpeedMax", &HomingMissile::SpeedMax)
      .field("SpeedIndex", &HomingMissile::SpeedIndex)
      .field("MissileShakeType", &HomingMissile::MissileShakeType)
      .field("MissileShakeScale", &HomingMissile::MissileShakeScale)
      .field("ShakeValue", &HomingMissile::ShakeValue)
      .field("TargetTag", &HomingMissile::TargetTag, TagField{})
      .field("RigidBodyHitForce", &HomingMissile::RigidBodyHitForce)
      .field("RigidBodyHitRadious", &HomingMissile::RigidBodyHitRadious, kNotNegative)
      .field("TargetMaxLookAngle", &HomingMissile::TargetMaxLookAngle, kAngle)
      .field("collredious", &HomingMissile::collredious, kNotNegative)
      .field("M_data", &HomingMissile::M_data)
      .field("DirectionValue", &HomingMissile::DirectionValue)
      .field("AdditionalPosition", &HomingMissile::AdditionalPosition)
      .field("Velocity", &HomingMissile::Velocity)
      .field("_Angle", &HomingMissile::_Angle)
      .field("Angle", &HomingMissile::Angle)
      .field("DistanceValue", &HomingMissile::DistanceValue)
      .field("Explosion", &HomingMissile::Explosion)
      .field("coll", &HomingMissile::coll)
      .field("sped", &HomingMissile::sped)
      .field("DimissionType", &HomingMissile::DimissionType);
}

}  // namespace

// Adding a class member that content should set means adding it here too, with a range wherever
// the code uses the number as an index, a loop count or a wait.
void registerGuided(Registry& registry) {
  // Names are paired with enumerators one by one, so reordering an enum changes nothing in
  // content, while renaming a string does.
  registry.enumeration<TargettingState>(
      "TargettingState", {{"Single", TargettingState::Single}, {"Multi", TargettingState::Multi}});
  registry.enumeration<PortOrder>("PortOrder",
                                  {{"Random", PortOrder::Random}, {"Order", PortOrder::Order}});
  registry.enumeration<MissileFireState>("MissileFireState",
                                         {{"OrderAttack", MissileFireState::OrderAttack},
                                          {"RandomAttack", MissileFireState::RandomAttack}});
  registry.enumeration<SortOrderState>("SortOrderState",
                                       {{"Ascending", SortOrderState::Ascending},
                                        {"Descending", SortOrderState::Descending}});
  registry.enumeration<MissileShakeState>(
      "MissileShakeState",
      {{"Shake", MissileShakeState::Shake}, {"NoneShake", MissileShakeState::NoneShake}});
  registry.enumeration<MissileDimension>(
      "MissileDimension", {{"_2D", MissileDimension::_2D}, {"_3D", MissileDimension::_3D}});

  // The launcher overwrites this flag as its locks move, so a value given by content is only a
  // starting state.
  registry.add<csGuidedCheck>("csGuidedCheck").field("isLocked", &csGuidedCheck::isLocked);

  // The builder is kept in a variable because homingFields takes it by non-const reference and one
  // more field follows.
  auto missile = registry.add<csGuidedMissile>("csGuidedMissile");
  homingFields(missile);
  missile.field("Isdestroy", &csGuidedMissile::Isdestroy);
  auto twin = registry.add<ML>("ML");
  homingFields(twin);

  // The ranges look at one field at a time: PortNumber 9 passes even with four ports, and
  // FirePortCheck then starts again from port 0. What depends on several fields or on other
  // objects is left to guidedLauncherProblem, which start also calls, so both places report a
  // faulty launcher in the same words.
  registry.add<csGuidedSystem>("csGuidedSystem")
      .field("M_data", &csGuidedSystem::M_data)
      .field("M_D_time", &csGuidedSystem::M_D_time, kNotNegative)
      .field("mcount_text", &csGuidedSystem::mcount_text)
      .field("cam", &csGuidedSystem::cam)
      .field("messilekit", &csGuidedSystem::messilekit, kSalvo)
      .field("m_count", &csGuidedSystem::m_count)
      .field("misilecount", &csGuidedSystem::misilecount)
      .field("TargetTag", &csGuidedSystem::TargetTag, TagField{})
      .field("SingleTarget", &csGuidedSystem::SingleTarget)
      .field("MultiTarget", &csGuidedSystem::MultiTarget)
      .field("MaxMultiTargetNumber", &csGuidedSystem::MaxMultiTargetNumber, kLocks)
      .field("TargettingType", &csGuidedSystem::TargettingType)
      .field("LockedObjectAngle", &csGuidedSystem::LockedObjectAngle, kAngle)
      .field("AbleToLockDistance", &csGuidedSystem::AbleToLockDistance)
      .field("FirePort", &csGuidedSystem::FirePort, MaxItems{32})
      .field("PortType", &csGuidedSystem::PortType)
      .field("PortNumber", &csGuidedSystem::PortNumber, Within{0, 31})
      .field("Missile", &csGuidedSystem::Missile)
      .field("MissileGuided", &csGuidedSystem::MissileGuided)
      .field("MaxFireDelayTime", &csGuidedSystem::MaxFireDelayTime, kNotNegative)
      .field("NowFireDelayTime", &csGuidedSystem::NowFireDelayTime)
      .field("MultiMissileFireType", &csGuidedSystem::MultiMissileFireType)
      .field("MultiMissileNumber", &csGuidedSystem::MultiMissileNumber)
      .field("SortOrderType", &csGuidedSystem::SortOrderType)
      .field("LockedTexture", &csGuidedSystem::LockedTexture)
      .field("messile", &csGuidedSystem::messile)
      .field("Ammo_cast", &csGuidedSystem::Ammo_cast, Within{0, 1000000})
      .field("LockMark", &csGuidedSystem::LockMark)
      .operation("fireing", &csGuidedSystem::fireing)
      .operation("Refilling", &csGuidedSystem::Refilling)
      .operation("Data_reload", &csGuidedSystem::Data_reload)
      .check(&guidedLauncherProblem);
}

}  // namespace rs
