#pragma once
// An enemy helicopter's gun. It fires a pooled shot at the player while he lies inside the
// cone of `LockedObjectAngle` about its nose and nearer than `distnce`, every
// `delt_time_fire` seconds at most. The first time it sees him it switches on the
// helicopter's own flight (`F_AI`, `F_Sys`), once.

#include <string>
#include <vector>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "platform/core/Component.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class Eheli_Weaponsystem : public Component {
 public:
  Ref<Entity> berrel;  // muzzle; the gun itself when unset
  bool is_in_view = false;
  bool is_encounterrange = false;
  bool isground = true;  // own flight not yet switched on
  int cycle = 50;
  int counter = 0;
  int rangeofCounter = 15;
  float rangeOfEncounter = 11000.0f;  // squared: about 104.9 units
  float rangeofview = 300.0f;
  Ref<Entity> Bullet;
  float bulletspeed = 1200.0f;  // times the frame time: the shot's speed
  Ref<Entity> Plyer;
  Ref<Entity> body;
  Ref<Entity> closest;
  std::string Ttag = "P";
  float delt_time_fire = 3.5f;
  float Nextfire = 0.0f;
  ProjectilePool Roketlist;
  int Magsize = 1;
  float LockedObjectAngle = 0.0f;  // half-angle of the firing cone, degrees
  int distnce = 0;                 // firing distance
  float Angle = 0.0f;
  float _Angle = 0.0f;  // NOLINT(bugprone-reserved-identifier): the scan's own copy of it
  float Distance = 0.0f;
  Vec3 DirectionValue{0.0f};
  Ref<AttackAI> F_AI;
  Ref<FlightSystem> F_Sys;

  // Holds the helicopter's own flight off until the first sight of the player.
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  Entity* ClosestObj();
  void Field_Encounter();
  void View();
  float AngleValue(const Transform& Target, const Transform& own);
  // Sends the first free shot of the pool from the muzzle at the target; none free: no shot.
  void fire();

 private:
  std::vector<Entity*> found_;
};

}  // namespace rs
