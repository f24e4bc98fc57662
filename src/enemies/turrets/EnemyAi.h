#pragma once
// A soldier's or a vehicle gunner's weapon: the artillery turret's pooled launcher without
// recoil, flash or report. A unit that drives on its own (`Isnavmove`) stops while a target
// is in range and drives on when none is; a soldier's animator walks ("Speed" 1) or stands
// ("Speed" 0) with it. A scan that finds the player out of view hides the unit and stops it;
// its every-frame search lets it drive on again while it has no target.

#include <string>
#include <vector>

#include "enemies/vehicles/SelfDrive.h"
#include "platform/core/Component.h"
#include "platform/render/Animator.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class EnemyAi : public Component {
 public:
  int cycle = 50;
  int counter = 0;
  int rangeofCounter = 15;
  float rangeOfEncounter = 11000.0f;  // squared: about 104.9 units
  float rangeofview = 300.0f;
  std::string Ttag = "P";
  Ref<Entity> closest;
  Ref<Entity> Plyer;
  Ref<Entity> body;
  bool is_in_view = false;
  Ref<Entity> Bullet;
  float Nextfire = 0.0f;
  Vec3 direction{0.0f};
  Quat targetRotaion{1.0f, 0.0f, 0.0f, 0.0f};
  Quat targetRotaion1{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<Entity> berrel;  // muzzle; the unit itself when unset
  bool is_encounterrange = false;
  float distance = 0.0f;  // to the player, at the last scan
  bool Isprojectile = false;
  bool issoldier = false;
  Ref<SelfDrive> S_Drive;
  Ref<Animator> Soldier;
  bool Isnavmove = false;
  std::vector<Entity*> gos;
  float delt_time_fire = 3.5f;
  float B_Speed = 3000.0f;  // homing: times the frame time
  ProjectilePool Roketlist;
  int Magsize = 1;
  float firingAngle = 45.0f;
  float gravity = 9.8f;

  void start() override;
  void update() override;
  void onDestroy() override;

  Entity* ClosestObj();
  void Field_Encounter();
  void View();
  void fire();

 private:
  // Lets the unit drive at its cruising torque and walk, or stops it and stands it still.
  void drive(bool moving);

  bool noArcReported_ = false;
};

}  // namespace rs
