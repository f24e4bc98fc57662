#pragma once
// A unit that walks the navigation mesh on its mover. While the player is in range it halts
// the mover and turns to face him about the vertical; when he is gone it lets the mover walk
// on and settles back to its own heading. It carries no weapon.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/nav/NavMover.h"

namespace rs {

class Ai : public Component {
 public:
  static constexpr float kHoldSeconds = 120.0f;  // how long a sighting halts the mover

  bool is_in_view = false;
  bool is_encounterrange = false;
  int cycle = 50;
  int counter = 0;
  int rangeofCounter = 15;
  float rangeOfEncounter = 11000.0f;  // squared: about 104.9 units
  float rangeofview = 300.0f;
  Ref<Entity> Plyer;
  float distance = 0.0f;  // to the player, at the last scan
  Vec3 direction{0.0f};
  Quat targetRotaion{1.0f, 0.0f, 0.0f, 0.0f};
  Quat targetRotaion1{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<Entity> closest;
  std::string Ttag = "P";
  Ref<NavMover> mov;

  void start() override;
  void update() override;

  Entity* ClosestObj();
  void Field_Encounter();

 private:
  std::vector<Entity*> found_;
};

}  // namespace rs
