/*
 * Turns the JSON facts file into a Facts value in one pass. Most sections are required and stop
 * the read with an error naming the file, while single entries inside them mostly fall back to an
 * empty string or a default number. The strings are largely names of component fields and classes,
 * stored here without checking that such a field or class exists.
 */
#include "difficulty/Facts.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace rs {

namespace {

using Json = nlohmann::json;

// A missing key and a value of the wrong type both give an empty string, so a mistyped entry looks
// the same as one left out.
std::string text(const Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double number(const Json& j, const char* key, double fallback = 0.0) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

// Returns a reference into `root`, not a copy, so `root` must outlive its use. The loops in read
// depend on this when they iterate over the items of a section.
const Json& section(const Json& root, const char* key, const std::string& file) {
  auto it = root.find(key);
  if (it == root.end() || !it->is_object()) {
    throw std::runtime_error(file + ": no \"" + key + "\" section");
  }
  return *it;
}

}  // namespace

Facts Facts::read(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) throw std::runtime_error(name + ": cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  Json root;
  try {
    // The last two arguments let the parser throw on bad input and accept comments in the file.
    // The parse error is rethrown with the file name in front.
    root = Json::parse(buffer.str(), nullptr, true, true);
  } catch (const Json::parse_error& e) {
    throw std::runtime_error(name + ": " + e.what());
  }

  Facts f;
  for (const auto& [cls, j] : section(root, "health", name).items()) {
    HealthFacts h;
    h.health = text(j, "health");
    h.kill = text(j, "kill");
    h.bonus = text(j, "bonus");
    h.supply = text(j, "supply");
    h.enemy = text(j, "enemy");
    h.scenery = text(j, "scenery");
    // A class counts toward the mission unless its entry says otherwise.
    h.counts = j.value("counts", true);
    h.fixedBonus = number(j, "fixedBonus");
    if (auto hits = j.find("hits"); hits != j.end() && hits->is_object()) {
      for (const auto& [tag, field] : hits->items()) h.hits[tag] = field.get<std::string>();
    }
    f.health[cls] = h;
  }
  for (const auto& [cls, j] : section(root, "shooters", name).items()) {
    f.shooters[cls] = ShooterFacts{text(j, "interval"), text(j, "range"), text(j, "projectile"),
                                   j.value("squared", false), number(j, "reach")};
  }
  const Json& aim = section(root, "shooterTarget", name);
  f.shooterTargetField = text(aim, "field");
  f.playerTag = text(aim, "tag");
  const Json& hull = section(root, "hullHits", name);
  f.hullComponent = text(hull, "component");
  // This section mixes the "component" string with one object per projectile tag, so only the
  // objects are taken as hits. A missing factor means 1, the field's value unchanged.
  for (const auto& [tag, j] : hull.items()) {
    if (j.is_object()) f.hullHits[tag] = HullHit{text(j, "field"), number(j, "factor", 1.0)};
  }
  for (const auto& [tag, share] : section(root, "accuracy", name).items()) {
    // Entries that are not numbers are skipped, and a tag without a share is later treated as
    // hitting with every shot.
    if (share.is_number()) f.accuracy[tag] = share.get<double>();
  }
  const Json& repair = section(root, "repair", name);
  f.repairVouchers = number(repair, "vouchers");
  f.repairPercent = number(repair, "percent");
  const Json& guided = section(root, "guided", name);
  // A missing magazine group becomes -1, the same default as in the struct, rather than 0, which
  // could be read as a group number.
  f.guided = GuidedFacts{text(guided, "component"), text(guided, "data"), text(guided, "tag"),
                         static_cast<int>(number(guided, "magazineGroup", -1))};
  // The section itself is optional, but a malformed entry in it stops the read. The order of the
  // list is kept because it is the order of buying.
  if (auto ups = root.find("upgrades"); ups != root.end() && ups->is_array()) {
    for (const Json& u : *ups) {
      if (u.is_array() && u.size() == 2 && u[0].is_string() && u[1].is_string()) {
        f.upgrades.push_back(UpgradeFacts{u[0].get<std::string>(), u[1].get<std::string>()});
      } else {
        throw std::runtime_error(name + ": an upgrade is [show operation, item asset]");
      }
    }
  }
  for (const auto& [cls, j] : section(root, "playerWeapons", name).items()) {
    // As with the guided missiles, -1 stands for a group the weapon does not have.
    f.weapons[cls] = WeaponFacts{text(j, "interval"), text(j, "data"), text(j, "tag"),
                                 number(j, "seconds"),
                                 static_cast<int>(number(j, "magazineGroup", -1)),
                                 static_cast<int>(number(j, "reloadGroup", -1))};
  }
  for (const auto& [cls, j] : section(root, "spawners", name).items()) {
    f.spawners[cls] = SpawnerFacts{text(j, "templates"), text(j, "waves"), text(j, "count")};
  }
  for (const auto& [cls, j] : section(root, "escortRoutes", name).items()) {
    f.routes[cls] = RouteFacts{text(j, "points"), text(j, "route"), text(j, "loopTag")};
  }
  f.playerStart = text(root, "playerStart");
  f.pickup = text(root, "pickup");
  const Json& mission = section(root, "mission", name);
  f.missionComponent = text(mission, "component");
  f.missionKill = text(mission, "kill");
  f.missionTarget = text(mission, "target");
  f.missionEscort = text(mission, "escort");
  f.missionEscorted = text(mission, "escorted");
  const Json& bonus = section(root, "levelBonus", name);
  f.bonusComponent = text(bonus, "component");
  f.bonusAmount = text(bonus, "amount");
  for (const auto& [kind, shortName] : section(root, "kinds", name).items()) {
    f.kinds[kind] = shortName.get<std::string>();
  }
  if (auto helis = root.find("helicopters"); helis != root.end() && helis->is_array()) {
    for (const Json& h : *helis) f.helicopters.push_back(h.get<std::string>());
  }
  // A list that is missing, not an array or empty ends up here alike: the table has no meaning
  // without a helicopter.
  if (f.helicopters.empty()) throw std::runtime_error(name + ": no \"helicopters\" list");
  return f;
}

}  // namespace rs
