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
  double shotsPerSecond = 0.0;  // over magazines and reloads
};

struct Helicopter {
  std::string name;
  int price = 0;
  double hull = 0.0;
  std::map<std::string, double> hullHits;  // enemy projectile tag -> hull points
  std::vector<WeaponRate> weapons;
};

// In store order. Problems (a missing template or data) are added to `problems`.
std::vector<Helicopter> readFleet(const Facts& facts, ContentLibrary& library, World& world,
                                  std::vector<std::string>& problems);

}  // namespace rs
