/*
 * Binds the launcher components, their warhead and the pool mark to the registry by name. Each
 * entry ties strings to member pointers, limits numbers where a bad value would upset the firing
 * code, and may add callable operations and a content check. The strings are separate from the C++
 * names, so renaming a member does not rename its field; keep the string when you do. Runtime
 * state such as pools, scan buffers and the static instances is not bound.
 */
#include "weapons/launchers/RegisterLaunchers.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "weapons/PooledMissile.h"
#include "weapons/launchers/HeliMessile.h"
#include "weapons/launchers/LauncherWarhead.h"
#include "weapons/launchers/Messail.h"
#include "weapons/launchers/MissileCS.h"
#include "weapons/launchers/Missile_Shoot.h"
#include "weapons/launchers/Multi_M_S.h"
#include "weapons/launchers/Multimissile.h"
#include "weapons/launchers/ShootGuideMissile.h"

namespace rs {

namespace {

// Groups the launchers that look for a target and steer their own missiles. Their turn rates may
// not be negative, since a negative share is clamped to 0 and the missile would never turn.
void registerSteeringRacks(Registry& registry) {
  // The check asks for the missile data and the template but not for berrel, because firing falls
  // back to the rack's own transform. M_count needs no range, as start replaces it with the load
  // size when the data is set. Mcount may not be negative: with a load of 10, a value of -2 would
  // allow 12 launches.
  registry.add<HeliMessile>("HeliMessile")
      .field("M", &HeliMessile::M)
      .field("closest", &HeliMessile::closest)
      .field("M_countText", &HeliMessile::M_countText)
      .field("M_count", &HeliMessile::M_count)
      .field("count", &HeliMessile::count, Within{0, kContentIntLimit})
      .field("cycle", &HeliMessile::cycle, Within{0, kContentIntLimit})
      .field("Ttag", &HeliMessile::Ttag, TagField{})
      .field("Roket", &HeliMessile::Roket)
      .field("Messaile", &HeliMessile::Messaile)
      .field("berrel", &HeliMessile::berrel)
      .field("destroytime", &HeliMessile::destroytime, Within{0, kContentRealLimit})
      .field("mes", &HeliMessile::mes)
      .field("Mcount", &HeliMessile::Mcount, Within{0, kContentIntLimit})
      .field("Rspeed", &HeliMessile::Rspeed, Within{0, kContentIntLimit})
      .field("targetRotation", &HeliMessile::targetRotation)
      .field("curDistance", &HeliMessile::curDistance)
      .operation("shoot", &HeliMessile::shoot)
      .check([](const HeliMessile& h) { return h.contentProblem(); });
  // The half second between the twin launches is a constant, so it is not offered as a field. Here
  // destroytime governs the first missile of a press only; how long the second one flies is set on
  // the missile itself, for instance by a warhead's lifetime.
  registry.add<Multimissile>("Multimissile")
      .field("closest", &Multimissile::closest)
      .field("M_countText", &Multimissile::M_countText)
      .field("M_count", &Multimissile::M_count)
      .field("count", &Multimissile::count, Within{0, kContentIntLimit})
      .field("cycle", &Multimissile::cycle, Within{0, kContentIntLimit})
      .field("Ttag", &Multimissile::Ttag, TagField{})
      .field("crosshair", &Multimissile::crosshair)
      .field("Roket", &Multimissile::Roket)
      .field("Roket1", &Multimissile::Roket1)
      .field("Messaile", &Multimissile::Messaile)
      .field("berrel", &Multimissile::berrel)
      .field("berrel1", &Multimissile::berrel1)
      .field("isinrange", &Multimissile::isinrange)
      .field("destroytime", &Multimissile::destroytime, Within{0, kContentRealLimit})
      .field("mes", &Multimissile::mes)
      .field("Crosshair_postionplus", &Multimissile::Crosshair_postionplus)
      .field("Mcount", &Multimissile::Mcount, Within{0, kContentIntLimit})
      .field("Rspeed", &Multimissile::Rspeed, Within{0, kContentIntLimit})
      .field("targetRotation", &Multimissile::targetRotation)
      .field("m", &Multimissile::m)
      .operation("shoot", &Multimissile::shoot)
      .check([](const Multimissile& r) { return r.contentProblem(); });
  // The two ranges use different units under the same limits: rangeOfEncounter 100 means 10 units,
  // while rangeofview 300 means 300 units. Nextfire is a point on the game clock, not a delay, so
  // 5 holds fire until time 5. The shoot operation obeys it too, and a call that comes too early
  // does nothing.
  registry.add<Messail>("Messail")
      .field("berrel", &Messail::berrel)
      .field("is_in_view", &Messail::is_in_view)
      .field("is_encounterrange", &Messail::is_encounterrange)
      .field("cycle", &Messail::cycle, Within{0, kContentIntLimit})
      .field("counter", &Messail::counter, Within{0, kContentIntLimit})
      .field("rangeofCounter", &Messail::rangeofCounter, Within{0, kContentIntLimit})
      .field("rangeOfEncounter", &Messail::rangeOfEncounter, Within{0, kContentRealLimit})
      .field("rangeofview", &Messail::rangeofview, Within{0, kContentRealLimit})
      .field("Bullet", &Messail::Bullet)
      .field("Nextfire", &Messail::Nextfire)
      .field("bulletspeed", &Messail::bulletspeed, Within{0, kContentRealLimit})
      .field("destroytime", &Messail::destroytime, Within{0, kContentRealLimit})
      .field("delytime", &Messail::delytime, Within{0, kContentRealLimit})
      .field("rotaionspeed", &Messail::rotaionspeed, Within{0, kContentIntLimit})
      .field("Plyer", &Messail::Plyer)
      .field("b", &Messail::b)
      .field("body", &Messail::body)
      .field("Ttag", &Messail::Ttag, TagField{})
      .field("closest", &Messail::closest)
      .operation("shoot", &Messail::shoot)
      .check([](const Messail& post) { return post.contentProblem(); });
}

// Groups the launchers that do not steer after launch, together with the warhead and the pool
// mark.
void registerReleasingRacks(Registry& registry) {
  // Mes_count has a tighter limit than the other counts because start fills the pool with that
  // many missiles at once. With 4 free missiles, one press launches two pairs and spends one of
  // the Megsize presses. Setting isshoot to 1 in content has no lasting effect, since start puts
  // it back to 0; set later, it fires from update.
  registry.add<Multi_M_S>("Multi_M_S")
      .field("closest", &Multi_M_S::closest)
      .field("M_countText", &Multi_M_S::M_countText)
      .field("M_count", &Multi_M_S::M_count)
      .field("Mspeed", &Multi_M_S::Mspeed, Within{0, kContentRealLimit})
      .field("mes", &Multi_M_S::mes)
      .field("Megsize", &Multi_M_S::Megsize, Within{0, kContentIntLimit})
      .field("Mes_count", &Multi_M_S::Mes_count, Within{0, 1000})
      .field("Mcount", &Multi_M_S::Mcount, Within{0, kContentIntLimit})
      .field("Roketi", &Multi_M_S::Roketi)
      .field("berrelR", &Multi_M_S::berrelR)
      .field("berrelL", &Multi_M_S::berrelL)
      .field("isshoot", &Multi_M_S::isshoot, Within{0, 1})
      .field("ccount", &Multi_M_S::ccount, Within{0, kContentIntLimit})
      .operation("shoot", &Multi_M_S::shoot)
      .check([](const Multi_M_S& r) { return r.contentProblem(); });
  // FireBullet works without the trigger being held but still keeps to shotInterval. With 0.175
  // and a 0.02 s physics step, the next pair leaves on the ninth step, at 0.18 s. bulletCount may
  // start above bulletCapacity; only a reload sets it to the capacity.
  registry.add<MissileCS>("MissileCS")
      .field("missileObj", &MissileCS::missileObj)
      .field("shotSound", &MissileCS::shotSound)
      .field("emptySound", &MissileCS::emptySound)
      .field("reloadSound", &MissileCS::reloadSound)
      .field("isFireing", &MissileCS::isFireing)
      .field("shotInterval", &MissileCS::shotInterval, Within{0, kContentRealLimit})
      .field("lastShotTime", &MissileCS::lastShotTime)
      .field("unlimitedAmmo", &MissileCS::unlimitedAmmo)
      .field("bulletCapacity", &MissileCS::bulletCapacity, Within{0, kContentIntLimit})
      .field("bulletCount", &MissileCS::bulletCount, Within{0, kContentIntLimit})
      .field("bulletpos", &MissileCS::bulletpos)
      .operation("SetTriggerState", &MissileCS::SetTriggerState)
      .operation("Reload", &MissileCS::Reload)
      .operation("FireBullet", &MissileCS::FireBullet)
      .check([](const MissileCS& rack) { return rack.contentProblem(); });
  // No operation is bound, because the post fires from its own timer. A starting time above zero
  // shortens the first wait: with Time_dely 3 and time 2, the first missile leaves after about one
  // second.
  registry.add<Missile_Shoot>("Missile_Shoot")
      .field("Spwan_transfrom", &Missile_Shoot::Spwan_transfrom)
      .field("Missile", &Missile_Shoot::Missile)
      .field("time", &Missile_Shoot::time)
      .field("Time_dely", &Missile_Shoot::Time_dely, Within{0, kContentRealLimit})
      .check([](const Missile_Shoot& post) { return post.contentProblem(); });
  // Only shootInterval is limited here, and no check is bound, so an unset reference is not
  // reported through this entry.
  registry.add<ShootGuideMissile>("ShootGuideMissile")
      .field("target", &ShootGuideMissile::target)
      .field("shootPos", &ShootGuideMissile::shootPos)
      .field("missile", &ShootGuideMissile::missile)
      .field("shootable", &ShootGuideMissile::shootable)
      .field("shootInterval", &ShootGuideMissile::shootInterval, Within{0, kContentRealLimit})
      .field("lastShootTime", &ShootGuideMissile::lastShootTime);
  // The lower limit on lifetime keeps a missile from bursting at the moment it is enabled. A speed
  // of 0 is valid and needed for missiles that a rack steers, because a warhead with speed would
  // overwrite their velocity on each physics step. The burst effect may stay unset; the missile is
  // then put away without one.
  registry.add<LauncherWarhead>("LauncherWarhead")
      .field("speed", &LauncherWarhead::speed, Within{0, kContentRealLimit})
      .field("lifetime", &LauncherWarhead::lifetime, Within{0.05, 600})
      .field("hitTags", &LauncherWarhead::hitTags, TagField{})
      .field("burst", &LauncherWarhead::burst)
      .field("burstSeconds", &LauncherWarhead::burstSeconds, Within{0, 60})
      .operation("Burst", &LauncherWarhead::Burst);
  // The mark the launchers' pools put on their copies; it has no settings.
  registry.add<PooledMissile>("PooledMissile");
}

}  // namespace

// The only function here that other code can call. A new launcher must be added to one of the two
// groups to be registered through it.
void registerLaunchers(Registry& registry) {
  registerSteeringRacks(registry);
  registerReleasingRacks(registry);
}

}  // namespace rs
