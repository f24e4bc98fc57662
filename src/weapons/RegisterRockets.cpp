/*
 * Registers the rocket launcher, its fire button and the blast push under text names, each tied to
 * a member pointer. Numeric limits sit beside the fields they protect, and Roket adds a check
 * across several fields. Runtime state such as the Roketlist pool is left out, because start()
 * builds it.
 */
#include "weapons/RegisterRockets.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "weapons/BlastPush.h"
#include "weapons/Roket.h"
#include "weapons/Shooting.h"

namespace rs {

void registerRockets(Registry& registry) {
  registry.enumeration<Ammocheck>("Ammocheck",
                                  {{"bullet", Ammocheck::bullet}, {"roket", Ammocheck::roket}});
  // Magsize starts at 1 because ProjectilePool::fill() makes nothing for a smaller count. count is
  // held to 0 or 1 as it picks between two launch points. The closing check calls the same
  // contentProblem() that Roket::start() uses to switch a launcher off, so both apply one set of
  // rules.
  registry.add<Roket>("Roket")
      .field("R", &Roket::R)
      .field("Magsize", &Roket::Magsize, Within{1, 1000})
      .field("Roketi", &Roket::Roketi)
      .field("BarrelEnd", &Roket::BarrelEnd)
      .field("BarrelEndl", &Roket::BarrelEndl)
      .field("Sound", &Roket::Sound)
      .field("Count", &Roket::Count, Within{0, 100000})
      .field("Megbar", &Roket::Megbar)
      .field("time", &Roket::time)
      .field("fillimage", &Roket::fillimage)
      .field("aim_check", &Roket::aim_check)
      .field("Ammo_cast", &Roket::Ammo_cast, Within{0, 1000000})
      .field("A_check", &Roket::A_check)
      .field("DirectionValue", &Roket::DirectionValue)
      .field("_Angle", &Roket::_Angle)
      .field("Distanceobj", &Roket::Distanceobj)
      .field("ismulti", &Roket::ismulti)
      .field("count", &Roket::count, Within{0, 1})
      .field("counter", &Roket::counter)
      .operation("fire", &Roket::fire)
      .check([](const Roket& r) { return r.contentProblem(); });
  // isshoot is a flag held in an int: update() fires only when it equals 1. Show is also the name
  // that Down() and Up() pass to invoke().
  registry.add<Shooting>("Shooting")
      .field("f", &Shooting::f)
      .field("BulletShell", &Shooting::BulletShell)
      .field("Nextfire", &Shooting::Nextfire)
      // Above 0: the interval between attempts is 2 / Firerate.
      .field("Firerate", &Shooting::Firerate, Within{0.01, 1000})
      .field("isshoot", &Shooting::isshoot, Within{0, 1})
      .field("isbullet", &Shooting::isbullet)
      .operation("Shoot", &Shooting::Shoot)
      .operation("Down", &Shooting::Down)
      .operation("Up", &Shooting::Up)
      .operation("Show", &Shooting::Show);
  // Both numbers may be 0 but not negative.
  registry.add<BlastPush>("BlastPush")
      .field("TargetTag", &BlastPush::TargetTag, TagField{})
      .field("RigidBodyHitForce", &BlastPush::RigidBodyHitForce, Within{0, 1000000})
      .field("RigidBodyHitRadious", &BlastPush::RigidBodyHitRadious, Within{0, 10000});
}

}  // namespace rs
