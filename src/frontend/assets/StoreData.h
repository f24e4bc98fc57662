#pragma once
// What the hangar store and the workshop show and sell.

#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace rs {

// One aircraft of the hangar store.
class Player : public Asset {
 public:
  std::string Hname;
  std::string description;
  int HP = 0;
  int speed = 0;
  int trunrate = 0;
  int price = 0;  // dollars
  int H_number = 0;
  bool buy = false;
};

// One upgrade item of the workshop.
class workshopguns : public Asset {
 public:
  std::string Gun_Name;
  float Range = 0;
  int Demage_Redious = 0;
  int Speed = 0;
  int price = 0;  // base price
  int GNO = 0;
  bool buy = false;
};

}  // namespace rs
