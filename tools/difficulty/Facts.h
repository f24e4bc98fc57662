#pragma once
// The per-class facts the difficulty table needs (which field is a health, an interval, a
// range, a projectile), read from tools/difficulty/facts.json.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rs {

struct HealthFacts {
  std::string health, kill, bonus, supply, enemy, scenery;
  bool counts = true;  // false: its deaths never count toward the mission
  double fixedBonus = 0.0;
  std::map<std::string, std::string> hits;  // player shot tag -> the field it costs
};

struct ShooterFacts {
  std::string interval, range, projectile;
  bool squared = false;
  double reach = 0.0;  // used when there is no range field
};

struct HullHit {
  std::string field;
  double factor = 1.0;
};

struct WeaponFacts {
  std::string interval, data, tag;
  double seconds = 0.0;  // a fixed cadence when there is no interval field
  int magazineGroup = -1, reloadGroup = -1;  // the upgrade table's groups it reads
};

// The guided missiles a helicopter carries: the launcher, its data field and the tag its
// warhead charges a target.
struct GuidedFacts {
  std::string component, data, tag;
  int magazineGroup = -1;  // the upgrade table's group of its missiles per load
};

// A workshop item: its show operation and the asset that holds its price.
struct UpgradeFacts {
  std::string show, asset;
};

struct SpawnerFacts {
  std::string templates, waves, count;
};

struct RouteFacts {
  std::string points, route, loopTag;
};

struct Facts {
  std::map<std::string, HealthFacts> health;
  std::map<std::string, ShooterFacts> shooters;
  std::string shooterTargetField, playerTag;
  std::string hullComponent;
  std::map<std::string, HullHit> hullHits;  // enemy projectile tag -> hull cost
  std::map<std::string, double> accuracy;   // enemy projectile tag -> share of shots that hit
  double repairVouchers = 0.0;              // repairs spent in a mission
  double repairPercent = 0.0;               // of the hull, each
  GuidedFacts guided;
  std::vector<UpgradeFacts> upgrades;       // workshop items, in the order bought
  std::map<std::string, WeaponFacts> weapons;
  std::map<std::string, SpawnerFacts> spawners;
  std::map<std::string, RouteFacts> routes;
  std::string playerStart, pickup;
  std::string missionComponent, missionKill, missionTarget, missionEscort, missionEscorted;
  std::string bonusComponent, bonusAmount;
  std::map<std::string, std::string> kinds;
  std::vector<std::string> helicopters;

  // Throws std::runtime_error naming the file and what is wrong.
  static Facts read(const std::filesystem::path& file);
};

}  // namespace rs
