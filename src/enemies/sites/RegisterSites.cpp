/*
 * Registers the missile sites and their missiles: each class under a text name, with its fields,
 * their permitted ranges and the operations that can be called by name. The two steering launchers
 * go through one shared helper, while the other classes list their own fields. Some ranges back
 * rules the components rely on: the gravity of projectilemissile stops at -0.001, and
 * ArcLauncher::start refuses a template whose gravity is not below zero.
 */
#include "enemies/sites/RegisterSites.h"

#include "enemies/sites/ArcLauncher.h"
#include "enemies/sites/E_AirMissile.h"
#include "enemies/sites/MessaileAi.h"
#include "enemies/sites/MissileBlast.h"
#include "enemies/sites/projectile.h"
#include "enemies/sites/projectilemissile.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

namespace {

// Serves whole-number settings, including distances and the turn speed; its upper end leaves room
// for the 5000 that MessaileAi sets as its rotaionspeed.
constexpr Within kCount{0, 1000000};
// For distances and speeds, where zero is valid but a negative value is not.
constexpr Within kNotNegative{0, kContentRealLimit};
// A pool sizes memory: at least one missile, and no more than a site could keep in flight.
constexpr Within kPoolSize{1, 1000};
// Caps delays and lifetimes at one hour; zero is allowed.
constexpr Within kSeconds{0, 3600};

// The fields both steering sites share, under each class's own name.
template <class Site>
ClassBuilder<Site> launcherFields(ClassBuilder<Site> site) {
  // Members are looked up through Site, so those inherited from SteeredLauncher resolve for both
  // classes, and a class lacking one of them fails to compile. A field added here therefore
  // appears on both launchers, while one that belongs to a single launcher goes on that launcher's
  // own chain.
  site.field("berrel", &Site::berrel)
      .field("is_in_view", &Site::is_in_view)
      .field("is_encounterrange", &Site::is_encounterrange)
      .field("cycle", &Site::cycle, kCount)
      .field("counter", &Site::counter, kCount)
      .field("rangeofCounter", &Site::rangeofCounter, kCount)
      .field("rangeOfEncounter", &Site::rangeOfEncounter, kNotNegative)
      .field("rangeofview", &Site::rangeofview, kNotNegative)
      .field("Bullet", &Site::Bullet)
      .field("bulletspeed", &Site::bulletspeed, kNotNegative)
      .field("rotaionspeed", &Site::rotaionspeed, kCount)
      .field("Plyer", &Site::Plyer)
      .field("body", &Site::body)
      .field("Ttag", &Site::Ttag, TagField{})
      .field("closest", &Site::closest)
      .field("delt_time_fire", &Site::delt_time_fire, kSeconds)
      .field("temrigbodybullet", &Site::temrigbodybullet)
      .field("Nextfire", &Site::Nextfire)
      .field("Magsize", &Site::Magsize, kPoolSize)
      .operation("fire", &Site::fire);
  // Handing the builder back lets the caller go on adding fields to the same class.
  return site;
}

}  // namespace

void registerSites(Registry& registry) {
  // The cone is a half-angle, so 180 covers every direction. A distnce of 0 is accepted, but the
  // rail launches only when the target is nearer than distnce, so at 0 its update never fires.
  launcherFields(registry.add<E_AirMissile>("E_AirMissile"))
      .field("LockedObjectAngle", &E_AirMissile::LockedObjectAngle, Within{0, 180})
      .field("distnce", &E_AirMissile::distnce, kCount)
      .field("Angle", &E_AirMissile::Angle)
      .field("_Angle", &E_AirMissile::_Angle)
      .field("Distance", &E_AirMissile::Distance)
      .field("DirectionValue", &E_AirMissile::DirectionValue);
  // Adds no fields of its own: everything this launcher exposes is in the shared list.
  launcherFields(registry.add<MessaileAi>("MessaileAi"));

  // Shares many names with the launchers but cannot use their helper as it stands: this list has
  // no tag, pool size or fire operation, and adds destroytime, delytime, b and shoot instead.
  registry.add<projectile>("projectile")
      .field("berrel", &projectile::berrel)
      .field("is_in_view", &projectile::is_in_view)
      .field("is_encounterrange", &projectile::is_encounterrange)
      .field("cycle", &projectile::cycle, kCount)
      .field("counter", &projectile::counter, kCount)
      .field("rangeofCounter", &projectile::rangeofCounter, kCount)
      .field("rangeOfEncounter", &projectile::rangeOfEncounter, kNotNegative)
      .field("rangeofview", &projectile::rangeofview, kNotNegative)
      .field("Bullet", &projectile::Bullet)
      .field("Nextfire", &projectile::Nextfire)
      .field("bulletspeed", &projectile::bulletspeed, kNotNegative)
      .field("destroytime", &projectile::destroytime, kSeconds)
      .field("delytime", &projectile::delytime, kSeconds)
      .field("Plyer", &projectile::Plyer)
      .field("body", &projectile::body)
      .field("b", &projectile::b)
      .operation("shoot", &projectile::shoot);

  // The arc exists only under gravity that pulls down.
  registry.add<projectilemissile>("projectilemissile")
      .field("target", &projectilemissile::target, MaxItems{64})
      .field("hight", &projectilemissile::hight, Within{-10000, 10000})
      .field("gravity", &projectilemissile::gravity, Within{-10000, -0.001})
      .field("Waittime", &projectilemissile::Waittime, kSeconds)
      .field("position", &projectilemissile::position)
      .field("dest", &projectilemissile::dest)
      .field("Velocity", &projectilemissile::Velocity)
      .field("time", &projectilemissile::time)
      .field("deltaTime", &projectilemissile::deltaTime)
      .field("range", &projectilemissile::range, kCount)
      .field("Explo", &projectilemissile::Explo);

  // The lifetime must stay above zero because it is the wait before a missile bursts by itself,
  // whereas burstSeconds may be 0. Burst is callable by name and does nothing on a missile already
  // hidden or about to be destroyed.
  registry.add<MissileBlast>("MissileBlast")
      .field("lifetime", &MissileBlast::lifetime, Within{0.05, 600})
      .field("Explo", &MissileBlast::Explo)
      .field("burstSeconds", &MissileBlast::burstSeconds, Within{0, 60})
      .field("destroyOnBurst", &MissileBlast::destroyOnBurst)
      .operation("Burst", &MissileBlast::Burst);
  // A launch at most every half second: each one makes a new missile.
  registry.add<ArcLauncher>("ArcLauncher")
      .field("shot", &ArcLauncher::shot)
      .field("muzzle", &ArcLauncher::muzzle)
      .field("interval", &ArcLauncher::interval, Within{0.5, 3600})
      .field("range", &ArcLauncher::range, kNotNegative)
      .field("shotLifetime", &ArcLauncher::shotLifetime, Within{0.5, 600})
      .field("Plyer", &ArcLauncher::Plyer)
      .operation("Launch", &ArcLauncher::Launch);
}

}  // namespace rs
