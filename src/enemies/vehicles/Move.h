#pragma once
// The gunner of a vehicle or a soldier: wakes when the player comes within view, stops its
// unit while a target is in range, turns toward it about the vertical and fires pooled shots
// with a single push each, then drives on once nothing is in range.

#include <cstdint>
#include <string>
#include <vector>

#include "enemies/vehicles/SelfDrive.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Animator.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class Move : public Component {
 public:
  Ref<Entity> berrel;           // the muzzle
  bool is_in_view = false;
  bool is_encounterrange = false;
  std::int32_t cycle = 50;      // frames between two scans
  std::int32_t counter = 0;
  std::int32_t rangeofCounter = 15;
  float rangeOfEncounter = 11000.0f;  // squared
  float rangeofview = 300.0f;
  Ref<Entity> Bullet;           // the shot's template; its copies fill the pool
  float bulletspeed = 1200.0f;
  Ref<Entity> Plyer;
  Ref<Entity> body;             // shown only while the player is within view
  float distance = 0.0f;
  Vec3 direction{0.0f};
  Quat targetRotaion{1.0f, 0.0f, 0.0f, 0.0f};
  Quat targetRotaion1{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<Entity> closest;
  std::string Ttag = "P";
  bool issoldier = false;
  Ref<SelfDrive> S_Drive;
  Ref<Animator> Soldier;
  bool Isnavmove = false;       // the unit moves on its own and stops to fire
  float delt_time_fire = 3.5f;
  double Nextfire = 0.0;
  std::int32_t Magsize = 1;     // shots in the pool

  void start() override;
  void update() override;
  void onDestroy() override;

  Entity* ClosestObj();
  void Field_Encounter();
  void View();
  void fire();

  std::size_t pooled() const { return pool_.size(); }

 private:
  // Drive on (or stand) and walk (or stand), for a unit that moves on its own.
  void setMoving(bool moving);

  ProjectilePool pool_;
  std::vector<Entity*> gos_;  // the tag search's reused buffer
};

}  // namespace rs
