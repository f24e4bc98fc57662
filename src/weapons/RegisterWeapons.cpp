/*
 * Describes the weapon components, their data assets and one enumeration to the registry, tying
 * each text name to a C++ member and, where needed, to a limit on its value. registerWeapons is
 * the single entry point: it adds the two data assets, then the guns and projectiles listed here,
 * then calls the registration functions of the other weapon groups. The text names are separate
 * from the member names, so a member can be renamed in C++ while its string stays as it is.
 */
#include "weapons/RegisterWeapons.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "weapons/B_R_Remove.h"
#include "weapons/B_Remove.h"
#include "weapons/Buttel_Effects.h"
#include "weapons/Groundbulleteffects.h"
#include "weapons/MI17automg.h"
#include "weapons/RegisterRockets.h"
#include "weapons/RoketRemove.h"
#include "weapons/WeaponData.h"
#include "weapons/automatiMg.h"
#include "weapons/bombs/RegisterBombs.h"
#include "weapons/csGunBullet.h"
#include "weapons/guided/RegisterGuided.h"
#include "weapons/helita.h"
#include "weapons/launchers/RegisterLaunchers.h"
#include "weapons/targets/RegisterTargets.h"

namespace rs {

namespace {

// A pool or a magazine sizes memory and loops: at least one, and no more than a level could
// ever keep in flight.
constexpr Within kPoolSize{1, 1000};
// A magazine counts shots, and shots reuse pooled copies, so it may be far larger than a pool. The
// lower bound matters too: with a Megsize of 0, Roket::fire would find 0 >= 0, launch nothing and
// go straight to reloading.
constexpr Within kMagazine{1, 100000};
// Scan counters and ranges: never negative.
constexpr Within kCount{0, 1000000};
// Zero is allowed, so code that divides by such a value has to handle it, as Roket::start does for
// Reload_time.
constexpr Within kNotNegative{0, kContentRealLimit};

void registerGuns(Registry& registry) {
  // Magsize gets the pool limit of 1 to 1000 here, not the magazine limit.
  registry.add<automatiMg>("automatiMg")
      .field("berrel", &automatiMg::berrel)
      .field("closest", &automatiMg::closest)
      .field("Ttag", &automatiMg::Ttag, TagField{})
      .field("is_encounterrange", &automatiMg::is_encounterrange)
      .field("cycle", &automatiMg::cycle, kCount)
      .field("counter", &automatiMg::counter, kCount)
      .field("rangeofCounter", &automatiMg::rangeofCounter, kCount)
      .field("rangeOfEncounter", &automatiMg::rangeOfEncounter, kNotNegative)
      .field("Bullet", &automatiMg::Bullet)
      .field("Nextfire", &automatiMg::Nextfire)
      .field("BulletFspeed", &automatiMg::BulletFspeed)
      .field("destroytime", &automatiMg::destroytime)
      .field("delytime", &automatiMg::delytime, kNotNegative)
      .field("isshooting", &automatiMg::isshooting)
      .field("b", &automatiMg::b)
      .field("b_count", &automatiMg::b_count)
      .field("Megbar", &automatiMg::Megbar)
      .field("time", &automatiMg::time)
      .field("fillimage", &automatiMg::fillimage)
      .field("Sound", &automatiMg::Sound)
      .field("F_direction", &automatiMg::F_direction)
      .field("bullet", &automatiMg::bullet)
      .field("direction", &automatiMg::direction)
      .field("targetRotaion", &automatiMg::targetRotaion)
      .field("Magsize", &automatiMg::Magsize, kPoolSize)
      .operation("Down", &automatiMg::Down)
      .operation("Up", &automatiMg::Up);
  // `Bullet` is the projectile template and `bullet` the gun data asset, so the case of the name
  // matters. counter picks one of two barrels, hence 0 or 1. rangeOfEncounter holds a squared
  // distance: a reach of 200 units is entered as 40000. Megsize and Ammocount have separate limits
  // because one counts shots and the other copies. The Ammo pool is not registered.
  registry.add<MI17automg>("MI17automg")
      .field("berrel", &MI17automg::berrel)
      .field("berrelr", &MI17automg::berrelr)
      .field("closest", &MI17automg::closest)
      .field("Ttag", &MI17automg::Ttag, TagField{})
      .field("is_encounterrange", &MI17automg::is_encounterrange)
      .field("counter", &MI17automg::counter, Within{0, 1})
      .field("rangeofCounter", &MI17automg::rangeofCounter)
      .field("rangeOfEncounter", &MI17automg::rangeOfEncounter, kNotNegative)
      .field("Bullet", &MI17automg::Bullet)
      .field("Nextfire", &MI17automg::Nextfire)
      .field("bulletspeed", &MI17automg::bulletspeed)
      .field("delytime", &MI17automg::delytime, kNotNegative)
      .field("b", &MI17automg::b)
      .field("b_count", &MI17automg::b_count)
      .field("Megsize", &MI17automg::Megsize, kMagazine)
      .field("Ammocount", &MI17automg::Ammocount, kPoolSize)
      .field("reloadtime", &MI17automg::reloadtime, kNotNegative)
      .field("Sound", &MI17automg::Sound)
      .field("par", &MI17automg::par)
      .field("bullet", &MI17automg::bullet);
  // `Heli` is a list with a size cap, while `heli` in lower case is an operation.
  registry.add<helita>("helita")
      .field("Bulluet", &helita::Bulluet, MaxItems{14})
      .field("Heli", &helita::Heli, MaxItems{7})
      .field("Messile", &helita::Messile, MaxItems{7})
      .operation("bullet", &helita::bullet)
      .operation("heli", &helita::heli);
}

void registerProjectiles(Registry& registry) {
  // Distances and delays may be zero but not negative; the entity and body references carry no
  // limit.
  registry.add<B_R_Remove>("B_R_Remove")
      .field("Dely", &B_R_Remove::Dely, kNotNegative)
      .field("explo", &B_R_Remove::explo)
      .field("water", &B_R_Remove::water)
      .field("Rdbody", &B_R_Remove::Rdbody)
      .field("T1", &B_R_Remove::T1, TagField{})
      .field("T2", &B_R_Remove::T2, TagField{})
      .field("bullet", &B_R_Remove::bullet)
      .field("waittime", &B_R_Remove::waittime, kNotNegative)
      .field("coll", &B_R_Remove::coll)
      .field("redious", &B_R_Remove::redious, kNotNegative)
      .field("orgradious", &B_R_Remove::orgradious, kNotNegative)
      .operation("HideRoket", &B_R_Remove::HideRoket);
  // `B_Remove::Collider` is the data member, not the physics type; inside the class it hides that
  // type's name, which is why the header writes `rs::Collider` in onTriggerEnter.
  registry.add<B_Remove>("B_Remove")
      .field("Dely", &B_Remove::Dely, kNotNegative)
      .field("explo", &B_Remove::explo)
      .field("Rdbody", &B_Remove::Rdbody)
      .field("T1", &B_Remove::T1, TagField{})
      .field("T2", &B_Remove::T2, TagField{})
      .field("bullet", &B_Remove::bullet)
      .field("Collider", &B_Remove::Collider)
      .field("waittime", &B_Remove::waittime, kNotNegative)
      .operation("HideRoket", &B_Remove::HideRoket);
  registry.add<RoketRemove>("RoketRemove")
      .field("Dely", &RoketRemove::Dely, kNotNegative)
      .field("Updateradious", &RoketRemove::Updateradious, kNotNegative)
      .field("Orgradious", &RoketRemove::Orgradious, kNotNegative)
      .field("Hidedely", &RoketRemove::Hidedely, kNotNegative)
      .field("water", &RoketRemove::water)
      .field("mud", &RoketRemove::mud)
      .field("enemy", &RoketRemove::enemy)
      .field("bullet", &RoketRemove::bullet)
      .field("AA", &RoketRemove::AA)
      .field("Isbomb", &RoketRemove::Isbomb)
      .field("coll", &RoketRemove::coll)
      .operation("HideRoket", &RoketRemove::HideRoket);

  // Each name is paired with its enumerator, so reordering the enumerators in C++ does not change
  // what a name means.
  registry.enumeration<BulletKind>("BulletKind", {{"Normal", BulletKind::Normal},
                                                  {"Explosive", BulletKind::Explosive}});
  // The hit radius may not be negative, but the hit force, Speed and _Time have no limit here.
  registry.add<csGunBullet>("csGunBullet")
      .field("LifeTime", &csGunBullet::LifeTime, kNotNegative)
      .field("_Time", &csGunBullet::_Time)
      .field("RigidBodyHitForce", &csGunBullet::RigidBodyHitForce)
      .field("RigidBodyHitRadious", &csGunBullet::RigidBodyHitRadious, kNotNegative)
      .field("HitEffect", &csGunBullet::HitEffect)
      .field("TargetTag", &csGunBullet::TargetTag, TagField{})
      .field("Speed", &csGunBullet::Speed)
      .field("_BulletKind", &csGunBullet::_BulletKind);
  // Nothing to set: its lifetime is a constant in its own source and its one flag is private.
  registry.add<Buttel_Effects>("Buttel_Effects");
  registry.add<Groundbulleteffects>("Groundbulleteffects")
      .field("Messile", &Groundbulleteffects::Messile)
      .field("bullet", &Groundbulleteffects::bullet)
      .field("Boomb", &Groundbulleteffects::Boomb);
}

}  // namespace

void registerWeapons(Registry& registry) {
  // Speed has no limit here; Roket::contentProblem rejects 0 or less, and the launcher then
  // switches itself off. A Reload_time of 5 gives Roket a bar step of 0.2 per second, and 0 gives
  // a step of 0 instead of a division by zero.
  registry.addAsset<B_R_Sobject>("B_R_Sobject")
      .field("Speed", &B_R_Sobject::Speed)
      .field("Megsize", &B_R_Sobject::Megsize, kMagazine)
      .field("Reload_time", &B_R_Sobject::Reload_time, kNotNegative);
  // Within includes both its ends, so "above 0" is written as a smallest allowed value: 0.001 for
  // M_U_Speed and 1 for Range.
  registry.addAsset<Messile_Sobject>("Messile_Sobject")
      .field("Megsize", &Messile_Sobject::Megsize)
      // A missile must fly and lock: speed and range above 0.
      .field("M_U_Speed", &Messile_Sobject::M_U_Speed, Within{0.001, kContentRealLimit})
      .field("M_F_Speed", &Messile_Sobject::M_F_Speed)
      .field("Range", &Messile_Sobject::Range, Within{1, kContentIntLimit});
  registerGuns(registry);
  registerProjectiles(registry);
  // From here on each call adds a group whose fields are listed in its own source, so a new
  // component of that group belongs there.
  registerRockets(registry);
  registerTargets(registry);
  registerBombs(registry);
  registerGuided(registry);
  registerLaunchers(registry);
}

}  // namespace rs
