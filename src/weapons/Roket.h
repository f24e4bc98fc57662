#pragma once
// The player's unguided rockets. The launcher owns a pool of `Magsize` rocket copies, sends
// them along the aim line, locks on while the aim ray rests on an enemy close ahead, and
// reloads after a magazine; every reload adds its cost to the mission's ammunition tally.
// `Shooting` drives `fire()` at a steady rate while the button is held.

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "weapons/ProjectilePool.h"
#include "weapons/RocketSight.h"
#include "weapons/WeaponData.h"

namespace rs {

class Transform;

// The kind of launcher: only a `bullet` launcher follows the aim ray for a lock.
enum class Ammocheck : int { bullet = 0, roket = 1 };

class Roket : public RocketSight {
 public:
  // A lock holds on an enemy at most this far from the launcher and this far off its nose.
  static constexpr float kLockDistance = 150.0f;
  static constexpr float kLockAngle = 4.0f;

  AssetRef<B_R_Sobject> R;       // this helicopter's rocket data
  int Magsize = 15;              // pool size
  Ref<Entity> Roketi;            // the rocket template
  ProjectilePool Roketlist;      // the pool
  Ref<Entity> BarrelEnd;         // right launch point
  Ref<Entity> BarrelEndl;        // left launch point
  Ref<AudioSource> Sound;        // launch sound
  float Count = 0.0f;            // rockets fired from this magazine
  Ref<Image> Megbar;             // ammunition bar
  float time = 0.0f;             // reload progress, seconds
  float fillimage = 0.0f;        // 1 / Reload_time
  int Ammo_cast = 50;            // cost of one reload
  Ammocheck A_check = Ammocheck::bullet;
  Vec3 DirectionValue{0.0f};
  float _Angle = 0.0f;  // NOLINT(bugprone-reserved-identifier): the lock's last angle
  float Distanceobj = 0.0f;      // distance to what the aim ray rests on
  bool ismulti = false;          // pods on both sides: launch from each in turn
  int count = 0;                 // next launch point (0: BarrelEnd)
  int counter = 0;               // not read

  void start() override;
  void update() override;
  void onDestroy() override;

  // Launches one rocket when one is loaded and a copy is free.
  void fire();
  float AngleValue(const Transform& Target, const Transform& own);

  // What keeps this launcher from working (missing template, launch points or data, a speed
  // that would leave the rockets hanging at the pods), or "" when nothing does.
  std::string contentProblem() const;

 private:
  void lockOn();
  Vec3 launchDirection() const;
  Sequence Wait();
};

}  // namespace rs
