/*
 * Builds each helicopter's template in the world, walks its entity tree and gathers price, hull,
 * weapon rates, missile count and hull damage into one record. Price and hull come from the
 * content library by name; the weapon figures come from components matched by class name against
 * the facts. A missing store entry, data entry or template adds a problem and leaves defaults, so
 * the result has one record per name in the facts, in their order.
 */
#include "difficulty/Fleet.h"

#include "difficulty/FieldAccess.h"
#include "frontend/assets/StoreData.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"
#include "player/Helicopter_data.h"
#include "weapons/WeaponData.h"

namespace rs {

namespace {

// The gun or rocket data a weapon names: its magazine and reload.
const B_R_Sobject* weaponData(Component& c, const std::string& field) {
  // The static_cast below holds only for an asset field whose target is exactly this type, so kind
  // and target are checked first; a missing or different field gives null.
  const FieldInfo* f = c.componentClass()->field(field);
  if (!f || f->type->kind != FieldKind::Asset || f->type->target != typeid(B_R_Sobject)) {
    return nullptr;
  }
  return static_cast<AssetRef<B_R_Sobject>*>(f->in(c))->get();
}

const Messile_Sobject* missileData(Component& c, const std::string& field) {
  const FieldInfo* f = c.componentClass()->field(field);
  if (!f || f->type->kind != FieldKind::Asset || f->type->target != typeid(Messile_Sobject)) {
    return nullptr;
  }
  return static_cast<AssetRef<Messile_Sobject>*>(f->in(c))->get();
}

// Missile magazines add up over the whole tree, while a hull hit for the same tag is overwritten,
// so the last hull component met decides.
void readWeapons(const Facts& facts, Entity& e, Helicopter& heli) {
  for (const auto& c : e.components()) {
    auto it = facts.weapons.find(c->componentClass()->name());
    if (it != facts.weapons.end()) {
      const WeaponFacts& wf = it->second;
      // Without an interval field the facts' fixed seconds apply. A named field that cannot be
      // read gives 0, and the check below then drops the weapon.
      const double interval =
          wf.interval.empty() ? wf.seconds : numberField(*c, wf.interval).value_or(0.0);
      const B_R_Sobject* data = weaponData(*c, wf.data);
      if (data && data->Megsize > 0 && interval > 0.0) {
        heli.weapons.push_back({wf.tag, it->first, static_cast<double>(data->Megsize), interval,
                                std::max(0.0, static_cast<double>(data->Reload_time))});
      }
    }
    if (c->componentClass()->name() == facts.guided.component) {
      if (const Messile_Sobject* data = missileData(*c, facts.guided.data)) {
        heli.missiles += data->Megsize;
        heli.missileTag = facts.guided.tag;
      }
    }
    if (c->componentClass()->name() == facts.hullComponent) {
      for (const auto& [tag, hit] : facts.hullHits) {
        heli.hullHits[tag] = numberField(*c, hit.field).value_or(0.0) * hit.factor;
      }
    }
  }
  for (Entity* child : e.children()) readWeapons(facts, *child, heli);
}

}  // namespace

std::vector<Helicopter> readFleet(const Facts& facts, ContentLibrary& library, World& world,
                                  std::vector<std::string>& problems) {
  std::vector<Helicopter> fleet;
  for (const std::string& name : facts.helicopters) {
    Helicopter heli;
    heli.name = name;
    if (auto store = library.find<Player>(name)) {
      heli.price = store->price;
    } else {
      problems.push_back("no store entry for " + name);
    }
    if (auto data = library.find<Helicopter_data>(name)) {
      heli.hull = data->Health;
    } else {
      problems.push_back("no helicopter data for " + name);
    }
    const std::string file = "templates/helicopters/" + name + ".json";
    {
      ContentSet set;
      ContentErrors errors;
      SceneBuilder builder(world, library, set, errors);
      if (Entity* root = builder.buildTemplate(file, 0)) {
        builder.finish(false);
        readWeapons(facts, *root, heli);
      } else {
        problems.push_back(file + " cannot be built");
      }
    }
    // Emptied once the builder is gone, so the next template does not join this one.
    world.clear();
    fleet.push_back(heli);
  }
  return fleet;
}

}  // namespace rs
