#pragma once
// The player's helicopters as the store sells them: price, hull, what each enemy projectile
// costs their hull, and how fast their guns and rockets put shots out.

#include <map>
#include <string>
#include <vector>

#include "difficulty/Facts.h"

namespace rs {

class ContentLibrary;
class World;

struct WeaponRate {
  std::string tag;          // what a target's hit table charges per shot
  std::string component;    // the weapon's class, which says which upgrades it takes
  double magazine = 0.0;
  double interval = 0.0;    // seconds between shots
  double reload = 0.0;      // seconds to refill the magazine
  // Over magazines and reloads.
  double shotsPerSecond() const {
    return magazine > 0.0 && interval > 0.0 ? magazine / (magazine * interval + reload) : 0.0;
  }
};

struct Helicopter {
  std::string name;
  int price = 0;
  double hull = 0.0;
  std::map<std::string, double> hullHits;  // enemy projectile tag -> hull points
  std::vector<WeaponRate> weapons;
  int missiles = 0;         // guided missiles per mission
  std::string missileTag;   // what a target's hit table charges per missile
  std::vector<std::string> upgrades;  // workshop items bought for it
};

// In store order. Problems (a missing template or data) are added to `problems`.
std::vector<Helicopter> readFleet(const Facts& facts, ContentLibrary& library, World& world,
                                  std::vector<std::string>& problems);

}  // namespace rs
