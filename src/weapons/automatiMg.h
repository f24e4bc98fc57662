#pragma once
// The player's machine gun: fires while the HUD's fire button is held, turns itself toward
// the nearest enemy (or the aim point ahead when there is none) and reloads after a
// magazine. Shots come from a pool of `Magsize` copies of `Bullet`.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "weapons/ProjectilePool.h"
#include "weapons/WeaponData.h"

namespace rs {

class automatiMg : public Component {
 public:
  Ref<Entity> berrel;  // muzzle: shots start at its position and rotation
  Ref<Entity> closest;
  std::string Ttag = "E";
  bool is_encounterrange = false;
  int cycle = 15;
  int counter = 0;
  int rangeofCounter = 100;
  float rangeOfEncounter = 100.0f;  // squared: 10 units
  Ref<Entity> Bullet;               // template the pool is filled with
  float Nextfire = 0.0f;            // game time of the earliest next shot
  float BulletFspeed = 1.5f;        // kept for the editor; not read
  float destroytime = 0.5f;         // kept for the editor; not read
  float delytime = 2.0f;            // seconds between shots
  bool isshooting = false;
  Ref<Rigidbody> b;                 // not read
  float b_count = 0.0f;             // shots fired from this magazine
  Ref<Image> Megbar;                // ammunition bar
  float time = 0.0f;                // reload progress, seconds
  float fillimage = 0.0f;           // 1 / Reload_time
  Ref<AudioSource> Sound;
  Ref<Entity> F_direction;          // aim point ahead, used when there is no target
  AssetRef<B_R_Sobject> bullet;
  Vec3 direction{0.0f};
  Quat targetRotaion{1.0f, 0.0f, 0.0f, 0.0f};
  ProjectilePool Roketlist;
  int Magsize = 5;                  // pool size

  void start() override;
  void update() override;
  void onDestroy() override;

  // The fire button's press and release.
  void Down() { isshooting = true; }
  void Up() { isshooting = false; }

  void fire();

 private:
  Sequence Wait();

  std::vector<Entity*> scanBuffer_;
};

}  // namespace rs
