#include "weapons/bombs/RegisterBombs.h"

#include <string>

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/bombs/BurstOnShow.h"
#include "weapons/bombs/S_Bomer.h"
#include "weapons/bombs/boomb.h"
#include "weapons/bombs/booming.h"

namespace rs {

namespace {

// A bay must have something to drop and somewhere to drop it from; a bomb without a body
// at its root cannot fall, so its pool would stay empty.
std::string bayProblem(const booming& bay) {
  if (!bay.Messaile) return "no bomb: Messaile is not set";
  if (!bay.Messaile->getComponent<Rigidbody>()) {
    return "the bomb '" + bay.Messaile->name() + "' has no Rigidbody at its root";
  }
  if (!bay.berrel) return "no release point: berrel is not set";
  return {};
}

}  // namespace

void registerBombs(Registry& registry) {
  registry.add<booming>("booming")
      .field("M_countText", &booming::M_countText)
      .field("M_count", &booming::M_count, Within{0, 100000})
      .field("Boom", &booming::Boom)
      .field("Messaile", &booming::Messaile)
      .field("berrel", &booming::berrel)
      .field("Bspeed", &booming::Bspeed)
      .field("Megsize", &booming::Megsize, Within{1, 100000})
      .field("Mcount", &booming::Mcount, Within{0, 100000})
      .field("bcount", &booming::bcount, Within{1, 1000})  // the pool: memory per bay
      .field("Istrue", &booming::Istrue)
      .field("Aim", &booming::Aim)
      .field("AA", &booming::AA)
      .field("Ammo_cast", &booming::Ammo_cast, Within{0, 1000000})
      .operation("shoot", &booming::shoot)
      .operation("Data_reload", &booming::Data_reload)
      .operation("Refilling", &booming::Refilling)
      .check(&bayProblem);
  registry.add<S_Bomer>("S_Bomer")
      .field("explo", &S_Bomer::explo)
      .field("gameobj", &S_Bomer::gameobj)
      .field("T1", &S_Bomer::T1, TagField{});
  registry.add<boomb>("boomb").field("Bomb", &boomb::Bomb);
  registry.add<BurstOnShow>("BurstOnShow")
      .field("effect", &BurstOnShow::effect)
      .field("seconds", &BurstOnShow::seconds, Within{0, 60});
}

}  // namespace rs
