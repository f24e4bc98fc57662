#pragma once
// The artillery turret: it wakes when the player comes within `rangeofview`, turns toward a
// target within its squared range and, every `delytimeoffire` seconds, throws a shell from
// its pool, on a ballistic arc (`Isprojectile`) or homing on the target. The turret itself
// only turns about the vertical.

#include <string>
#include <vector>

#include "enemies/turrets/Ballistic.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class E_turttle : public Component {
 public:
  int cycle = 5;
  int counter = 0;
  int rangeofCounter = 15;
  float rangeOfEncounter = 100.0f;  // squared: 10 units
  float rangeofview = 250.0f;       // plain distance
  std::string Ttag = "P";
  Ref<Entity> closest;
  Ref<Entity> Plyer;
  Ref<Entity> body;
  bool is_in_view = false;
  Ref<Entity> Bullet;  // the shell; its copies fill the pool
  float Nextfire = 0.0f;
  Vec3 direction{0.0f};
  Quat targetRotaion{1.0f, 0.0f, 0.0f, 0.0f};
  Quat targetRotaion1{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<Entity> Berrel;          // muzzle; the turret itself when unset
  Ref<Animation> Anim;         // recoil
  Ref<ParticleSystem> s;       // muzzle flash
  Ref<AudioSource> a;          // report
  float delytimeoffire = 4.5f;  // seconds between shots
  bool is_encounterrange = false;
  bool Isprojectile = false;   // true: ballistic arc; false: homing
  ProjectilePool Roketlist;
  int Magsize = 1;             // pool size
  float firingAngle = 45.0f;   // degrees, strictly between 0 and 90
  float gravity = 9.8f;
  float BulletSpeed = 6000.0f;  // homing: times the frame time
  std::vector<Entity*> gos;     // the last scan's tagged entities

  void start() override;
  void update() override;
  void onDestroy() override;

  Entity* ClosestObj();
  void Field_Encounter();
  void View();
  // Fires one shell at `closest`: lost when the pool has none free.
  void fire();

 private:
  bool noArcReported_ = false;
};

}  // namespace rs
