/*
 * Binds the turret components to the registry: each class gets a text name, its public fields get
 * theirs, and numeric settings carry limits where a bad value would upset scanning, pooling or
 * ballistics. The ground shooters repeat the same scan and aim members without a common base
 * class, so two templates register those lists and each class then adds its own fields. A builder
 * carries one class from add through the templates to its last field or operation. Settings and
 * running state, such as Nextfire and closest, are registered alike.
 */
#include "enemies/turrets/RegisterTurrets.h"

#include "enemies/turrets/AntiAirGunControl.h"
#include "enemies/turrets/E_turttle.h"
#include "enemies/turrets/Enemy.h"
#include "enemies/turrets/EnemyAi.h"
#include "enemies/turrets/turttle.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

namespace {

// A pool sizes memory and the walk of every shot: at least one copy.
constexpr Within kPoolSize{1, 1000};
// Zero is allowed for the scan counts as well.
constexpr Within kCount{0, 1000000};
constexpr Within kNotNegative{0, kContentRealLimit};
// An arc exists only for angles strictly between 0 and 90 degrees, and only under gravity.
constexpr Within kFiringAngle{0.001, 89.999};
// The lower end sits just above zero because without gravity a shell would never come down.
constexpr Within kGravity{0.001, kContentRealLimit};

// The fields every ground shooter has, under the same names.
template <class T>
void scanFields(ClassBuilder<T>& c) {
  // The template works by member name alone: a class passed here must have every one of these as a
  // public member, or it does not compile. The range limit applies to the squared value, so
  // turttle's default of 100 means 10 units.
  c.field("cycle", &T::cycle, kCount)
      .field("counter", &T::counter, kCount)
      .field("rangeofCounter", &T::rangeofCounter, kCount)
      .field("rangeOfEncounter", &T::rangeOfEncounter, kNotNegative)
      .field("rangeofview", &T::rangeofview, kNotNegative)
      .field("Ttag", &T::Ttag, TagField{})
      .field("closest", &T::closest)
      .field("Plyer", &T::Plyer)
      .field("body", &T::body)
      .field("is_in_view", &T::is_in_view)
      .field("Bullet", &T::Bullet)
      .field("Nextfire", &T::Nextfire);
}

// For shooters that turn toward their target; kept apart from scanFields because turttle has none
// of these members.
template <class T>
void aimFields(ClassBuilder<T>& c) {
  c.field("direction", &T::direction)
      .field("targetRotaion", &T::targetRotaion)
      .field("targetRotaion1", &T::targetRotaion1)
      .field("is_encounterrange", &T::is_encounterrange);
}

}  // namespace

void registerTurrets(Registry& registry) {
  // The builder needs a name of its own, since both templates take it by non-const reference and
  // deduce the class from it.
  auto artillery = registry.add<E_turttle>("E_turttle");
  scanFields(artillery);
  aimFields(artillery);
  // Spelled with a capital B here, while the other shooters register "berrel", so the muzzle
  // cannot move into scanFields.
  artillery.field("Berrel", &E_turttle::Berrel)
      .field("Anim", &E_turttle::Anim)
      .field("s", &E_turttle::s)
      .field("a", &E_turttle::a)
      .field("delytimeoffire", &E_turttle::delytimeoffire, kNotNegative)
      .field("Isprojectile", &E_turttle::Isprojectile)
      .field("Magsize", &E_turttle::Magsize, kPoolSize)
      .field("firingAngle", &E_turttle::firingAngle, kFiringAngle)
      .field("gravity", &E_turttle::gravity, kGravity)
      .field("BulletSpeed", &E_turttle::BulletSpeed, kNotNegative)
      .operation("fire", &E_turttle::fire);

  // EnemyAi's pool (Roketlist) and search buffer (gos) are left out. Magsize, firingAngle and
  // gravity share the artillery's limits; a launch without an arc makes readyShell return null,
  // and the shot is not fired.
  auto gunner = registry.add<EnemyAi>("EnemyAi");
  scanFields(gunner);
  aimFields(gunner);
  gunner.field("berrel", &EnemyAi::berrel)
      .field("distance", &EnemyAi::distance)
      .field("Isprojectile", &EnemyAi::Isprojectile)
      .field("issoldier", &EnemyAi::issoldier)
      .field("S_Drive", &EnemyAi::S_Drive)
      .field("Soldier", &EnemyAi::Soldier)
      .field("Isnavmove", &EnemyAi::Isnavmove)
      .field("delt_time_fire", &EnemyAi::delt_time_fire, kNotNegative)
      .field("B_Speed", &EnemyAi::B_Speed, kNotNegative)
      .field("Magsize", &EnemyAi::Magsize, kPoolSize)
      .field("firingAngle", &EnemyAi::firingAngle, kFiringAngle)
      .field("gravity", &EnemyAi::gravity, kGravity)
      .operation("fire", &EnemyAi::fire);

  // No Magsize here, because shoot instantiates a new bullet each time and destroys it after
  // destroytime.
  auto gun = registry.add<turttle>("turttle");
  scanFields(gun);
  gun.field("berrel", &turttle::berrel)
      .field("bulletspeed", &turttle::bulletspeed, kNotNegative)
      .field("destroytime", &turttle::destroytime, kNotNegative)
      .field("delytime", &turttle::delytime, kNotNegative)
      .field("b", &turttle::b)
      .field("Anim", &turttle::Anim)
      .field("s", &turttle::s)
      .field("a", &turttle::a)
      .operation("shoot", &turttle::shoot);

  auto turret = registry.add<Enemy>("Enemy");
  scanFields(turret);
  aimFields(turret);
  turret.field("berrel", &Enemy::berrel)
      .field("bulletspeed", &Enemy::bulletspeed, kNotNegative)
      .field("delytime", &Enemy::delytime, kNotNegative)
      .field("b", &Enemy::b)
      .field("distance", &Enemy::distance)
      .operation("shoot", &Enemy::shoot);

  // Has neither the scan nor the aim list, so its fields are chained straight onto add.
  registry.add<AntiAirGunControl>("AntiAirGunControl")
      .field("player", &AntiAirGunControl::player)
      .field("gunBody", &AntiAirGunControl::gunBody)
      .field("gunTurret", &AntiAirGunControl::gunTurret)
      .field("shootableDistance", &AntiAirGunControl::shootableDistance, kNotNegative)
      .field("deltaPos", &AntiAirGunControl::deltaPos)
      .field("deltaPos1", &AntiAirGunControl::deltaPos1)
      .field("newRot", &AntiAirGunControl::newRot)
      .field("myTransform", &AntiAirGunControl::myTransform);
}

}  // namespace rs
