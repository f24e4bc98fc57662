#include "weapons/RegisterWeapons.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "weapons/WeaponData.h"
#include "weapons/targets/RegisterTargets.h"

namespace rs {

void registerWeapons(Registry& registry) {
  registry.addAsset<B_R_Sobject>("B_R_Sobject")
      .field("Speed", &B_R_Sobject::Speed)
      .field("Megsize", &B_R_Sobject::Megsize)
      .field("Reload_time", &B_R_Sobject::Reload_time);
  registry.addAsset<Messile_Sobject>("Messile_Sobject")
      .field("Megsize", &Messile_Sobject::Megsize)
      .field("M_U_Speed", &Messile_Sobject::M_U_Speed)
      .field("M_F_Speed", &Messile_Sobject::M_F_Speed)
      .field("Range", &Messile_Sobject::Range);
  registerTargets(registry);
}

}  // namespace rs
