#pragma once
// What one level holds, read from its built entities without running them: the mission, the
// units that can be shot down, the shooters and their reach, the way the player has to go.

#include <map>
#include <string>
#include <vector>

#include "difficulty/Facts.h"
#include "platform/math/Math.h"

namespace rs {

class ContentLibrary;
class World;

enum class MissionKind { Kill, Escort, Free };

struct Unit {
  std::string kind;
  double health = 0.0;
  double bonus = 0.0;
  bool countsKill = true;  // its death counts toward the kill target
  Vec3 position{};
  int owner = -1;  // the placement it belongs to; its shooters go quiet when it dies
  std::map<std::string, double> hits;  // player shot tag -> health it costs
};

struct Shooter {
  std::string className;
  Vec3 position{};
  double reach = 0.0;
  double interval = 0.0;
  std::string projectileTag;
  int owner = -1;  // the placement it belongs to
};

struct LevelSurvey {
  int level = 0;
  std::string map;
  MissionKind mission = MissionKind::Free;
  int killTarget = 0;
  std::vector<Unit> units;  // every enemy that can be shot down, each spawned copy on its own
  std::vector<Shooter> shooters;
  Vec3 start{};
  std::vector<Vec3> escortRoute;  // the escorted unit's way, ending at the mission area
  int pickups = 0;
  double bonusAmount = 0.0;
  std::vector<std::string> problems;  // what kept a figure from being read
};

// Builds `file` (a level of the scene list) into `world`, reads it and clears the world.
LevelSurvey surveyLevel(const Facts& facts, ContentLibrary& library, World& world,
                        const std::string& file, int level);

// The units of the cheapest set that makes the kill target, in the order the player meets
// them (nearest first from the start).
std::vector<const Unit*> cheapestKillSet(const LevelSurvey& survey);
// Player start, then the cheapest kill set nearest first, or the escort's route.
std::vector<Vec3> playerRoute(const LevelSurvey& survey);
// Level distance from `p` to the route (to its one point when it has no legs).
double distanceToRoute(const Vec3& p, const std::vector<Vec3>& route);

}  // namespace rs
