#pragma once
// A two-barrel gun on a helicopter of the player's side that fires at enemies by itself:
// every frame it looks for the nearest enemy within range, turns toward it and shoots,
// alternating the barrels. One magazine gives Megsize + 1 shots.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/ProjectilePool.h"
#include "weapons/WeaponData.h"

namespace rs {

class MI17automg : public Component {
 public:
  Ref<Entity> berrel;   // first muzzle
  Ref<Entity> berrelr;  // second muzzle
  Ref<Entity> closest;
  std::string Ttag = "E";
  bool is_encounterrange = false;
  int counter = 0;                    // which barrel fires next: 0 berrel, 1 berrelr
  int rangeofCounter = 40;            // kept for the editor; not read
  float rangeOfEncounter = 10000.0f;  // squared: 100 units
  Ref<Entity> Bullet;
  float Nextfire = 0.0f;
  float bulletspeed = 1500.0f;  // a shot leaves at twice this
  float delytime = 4.0f;        // seconds between shots
  Ref<Rigidbody> b;             // the last shot fired
  float b_count = 0.0f;         // shots fired
  int Megsize = 60;             // magazine
  int Ammocount = 10;           // pool size
  float reloadtime = 5.0f;
  Ref<AudioSource> Sound;
  Ref<ParticleSystem> par;      // muzzle flash
  ProjectilePool Ammo;
  // The helicopter's gun data, when set: its speed, magazine and reload stand in for the three
  // fields above, so the workshop's double-gun upgrades reach this gun.
  AssetRef<B_R_Sobject> bullet;

  void start() override;
  void update() override;
  void onDestroy() override;

  void shoot();

 private:
  Sequence Wait();
  float shotSpeed() const;
  int magazine() const;
  float reload() const;

  std::vector<Entity*> scanBuffer_;
};

}  // namespace rs
